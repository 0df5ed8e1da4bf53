/*
 * Swaps the image's material when the component is enabled or disabled; Awake finds the image.
 */
#include "core/ui/GraySprite.h"

void GraySprite::Awake() {
    if (!_image) _image = GetComponent<eng::Image>();
}

void GraySprite::OnEnable() {
    if (_image) _image->set_material(_grayMaterial);
}

void GraySprite::OnDisable() {
    if (_image) _image->set_material(eng::UIMaterial::Default);
}
