Shader "ui/BrenvoUnlitTransparentColored 3" {
    Properties {
        _MainTex ("Texture", 2D) = "white" {}
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
