Shader "ui/MobileBlur" {
    Properties {
        _MainTex ("Texture", 2D) = "white" {}
        _BlurSize ("Blur size", Float) = 1
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
