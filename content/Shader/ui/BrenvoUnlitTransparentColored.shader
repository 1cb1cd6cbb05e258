Shader "ui/BrenvoUnlitTransparentColored" {
    Properties {
        _MainTex ("Texture", 2D) = "white" {}
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
