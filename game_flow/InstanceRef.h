#pragma once
// A class-wide handle to a class's live component (`GameManager::instance`, ...). It reads empty
// once that component is removed; using it then throws MissingReference naming the handle.
#include "platform/core/Ref.h"

namespace nd {

template <class T>
Ref<T> instanceRef(const char* label) {
    Ref<T> ref;
    ref.setLabel(label);
    return ref;
}

}  // namespace nd
