Shader "ui/BrenvoUnlitTransparentColored 1" {
    Properties {
        _MainTex ("Texture", 2D) = "white" {}
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
