Shader "character/character_reflectrim" {
    Properties {
        _RimColor ("Rim colour", Color) = (1,1,1,1)
        _RimPower ("Rim power", Float) = 1
    }
    SubShader {
        Tags { "Queue" = "Transparent" }
        Pass { }
    }
}
