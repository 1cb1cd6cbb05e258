Shader "character/character_hurt" {
    Properties {
        _MainTex ("Texture", 2D) = "white" {}
        _Type ("Type", Int) = 0
        _TinyColor ("Tint colour", Color) = (1,1,1,1)
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
