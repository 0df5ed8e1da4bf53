/*
 * Registers a builder that fills a scene with a camera, a box and a canvas holding a plain
 * coloured marker and an outlined label. The marker's place, size and colour come from the
 * header's constants, so a check of the picture can use the same numbers. The canvas is created
 * before its two children because they take its transform as parent.
 */
#include "engine/render/TestPattern.h"

#include "engine/physics/Collider.h"
#include "engine/scene/GameObject.h"
#include "engine/time/Engine.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace eng {

void RegisterTestPatternScene(Engine& engine) {
    engine.RegisterScene(kTestPatternScene, [] {
        GameObject* cam = GameObject::Create("Main Camera");
        cam->set_tag("MainCamera");
        cam->AddComponent<Camera>();
        // From 8 up and 8 back, a 45 degree downward pitch meets the ground at the origin, where
        // the box stands.
        cam->transform().set_position({0.f, 8.f, -8.f});
        cam->transform().set_eulerAngles({45.f, 0.f, 0.f});

        GameObject* box = GameObject::Create("Box");
        box->set_tag("enemy");
        box->transform().set_position({0.f, 1.f, 0.f});
        box->transform().set_eulerAngles({0.f, 30.f, 0.f});
        box->AddComponent<BoxCollider>()->size = {2.f, 2.f, 2.f};

        GameObject* canvasObj = GameObject::Create("Canvas");
        canvasObj->AddComponent<Canvas>();

        GameObject* marker = CreateUIObject("Marker", &canvasObj->transform());
        auto* image = marker->AddComponent<Image>();
        image->set_color({kTestMarkerRgb[0] / 255.f, kTestMarkerRgb[1] / 255.f, kTestMarkerRgb[2] / 255.f, 1.f});
        RectTransform& rt = RectTransform::Of(*marker);
        rt.set_sizeDelta({kTestMarkerW, kTestMarkerH});
        // The constants give the lower left corner, while the position is the rect's middle: -440
        // + 150 = -290 across and 560 + 150 = 710 up.
        rt.set_anchoredPosition({kTestMarkerX + kTestMarkerW * 0.5f, kTestMarkerY + kTestMarkerH * 0.5f});

        GameObject* label = CreateUIObject("Label", &canvasObj->transform());
        auto* text = label->AddComponent<Text>();
        text->set_text("Test pattern <color=#ffd040>window</color>");
        text->set_fontSize(60);
        text->set_alignment(TextAnchor::MiddleCenter);
        text->set_color({1.f, 1.f, 1.f, 1.f});
        label->AddComponent<Outline>()->set_effectDistance({3.f, -3.f});
        RectTransform& lt = RectTransform::Of(*label);
        lt.set_sizeDelta({1000.f, 120.f});
        // The label spans -760 to -640 in height, far below the marker, whose lowest edge is at
        // 560, so its glyphs cannot cover the marker.
        lt.set_anchoredPosition({0.f, -700.f});
    });
}

}  // namespace eng
