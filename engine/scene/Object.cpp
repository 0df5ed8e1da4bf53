#include "engine/scene/Object.h"

namespace eng {
namespace {
int g_nextInstanceId = 1;
}

Object::Object() : instanceId_(g_nextInstanceId++), token_(std::make_shared<detail::LifeToken>()) {
    if (g_nextInstanceId <= 0) g_nextInstanceId = 1;  // never hand out 0 or negatives on wrap
}

Object::~Object() { token_->alive = false; }

void Object::Renew(std::shared_ptr<detail::LifeToken> token) {
    token_->alive = false;
    token_ = std::move(token);
    token_->alive = true;
    instanceId_ = g_nextInstanceId++;
    if (g_nextInstanceId <= 0) g_nextInstanceId = 1;
}

}  // namespace eng
