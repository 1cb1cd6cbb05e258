Shader "character/character_fade" {
    Properties {
        _MainTex ("Texture", 2D) = "white" {}
        _Alpha ("Alpha", Float) = 1
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
