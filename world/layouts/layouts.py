"""The world's layouts under content/Prefabs/UI/: the camera that shows a 3D model in a window
("3DModelCamera") and the screen-darkening quad of the camera effects ("BlackEffect").
Written by tools/layouts/make_layouts.py.
"""

from prefab import component, node


def model_camera():
    return node("3DModelCamera", None, [
        component("Camera", main=False, fieldOfView=30, near=0.3, far=50, rect=[0, 0, 1, 1], cullingMask=-1,
            clearFlags=2, background=[0, 0, 0, 1], depth=0),
        component("ModelViewCamera"),
    ], [node("ModelPosition", (0, -0.884, 5.05), layer=0)], layer=0)


def black_effect():
    return node("BlackEffect", None, [
        component("MeshFilter"),
        component("MeshRenderer", enabled=True,
            materials=[{"shader": "Unlit/Transparent Colored", "colors": {"_Color": [0, 0, 0, 0.7]}}]),
    ], layer=0, scale=(40, 40, 1))


def layouts(_ui_root):
    return {
        "3DModelCamera": model_camera(),
        "BlackEffect": black_effect(),
    }
