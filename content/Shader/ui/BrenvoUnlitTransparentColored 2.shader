Shader "ui/BrenvoUnlitTransparentColored 2" {
    Properties {
        _MainTex ("Texture", 2D) = "white" {}
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
