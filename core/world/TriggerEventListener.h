#pragma once
// Hands the trigger contacts of the object it sits on to code elsewhere: each callback that is
// set receives the other collider.
#include <functional>

#include "engine/physics/Collider.h"
#include "engine/scene/Component.h"

class TriggerEventListener : public eng::Component {
public:
    using ColliderDelegate = std::function<void(eng::Collider&)>;

    ColliderDelegate mTriggerEnter;
    ColliderDelegate mTriggerStay;
    ColliderDelegate mTriggerExit;

    // The object's listener, added when it has none.
    static TriggerEventListener* Get(eng::GameObject& go);

    void OnTriggerEnter(eng::Collider& other) override {
        if (mTriggerEnter) mTriggerEnter(other);
    }
    void OnTriggerStay(eng::Collider& other) override {
        if (mTriggerStay) mTriggerStay(other);
    }
    void OnTriggerExit(eng::Collider& other) override {
        if (mTriggerExit) mTriggerExit(other);
    }
};
