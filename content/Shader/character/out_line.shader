Shader "character/out_line" {
    Properties {
        _OutlineColor ("Outline colour", Color) = (0,0,0,1)
        _Outline ("Outline width", Float) = 0.01
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
