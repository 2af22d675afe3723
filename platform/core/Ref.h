#pragma once
// Handles to objects and components. A handle reads as empty once its target is removed;
// using an empty handle throws MissingReference, which the frame loop catches at the
// callback boundary.
#include <memory>
#include <stdexcept>
#include <string>

namespace nd {

class GameObject;
class Component;

// Shared between a target and every handle to it; outlives the target.
struct Liveness {
    bool alive = true;
    std::string name;  // what the target was, for error lines
};

class MissingReference : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

[[noreturn]] void throwMissing(const char* label, const Liveness* life);

template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) { reset(target); }
    template <class U>
        requires std::is_convertible_v<U*, T*>
    Ref(const Ref<U>& other) : raw_(other.raw_), life_(other.life_) {}

    Ref(const Ref& other) : raw_(other.raw_), life_(other.life_), label_(other.label_) {}
    // Assignment keeps this handle's own label (the field it lives in), if it has one.
    Ref& operator=(const Ref& other) {
        raw_ = other.raw_;
        life_ = other.life_;
        if (!label_) label_ = other.label_;
        return *this;
    }

    void reset(T* target = nullptr) {
        raw_ = target;
        life_ = target ? lifeOf(target) : nullptr;
    }

    bool alive() const { return raw_ && life_->alive; }
    explicit operator bool() const { return alive(); }

    // Throws MissingReference when the handle is empty.
    T& operator*() const { return *get(); }
    T* operator->() const { return get(); }
    T* get() const {
        if (!alive()) throwMissing(label_, life_.get());
        return raw_;
    }
    // The target or nullptr, never throws.
    T* tryGet() const { return alive() ? raw_ : nullptr; }

    bool operator==(const Ref& o) const { return tryGet() == o.tryGet(); }
    bool operator==(const T* p) const { return tryGet() == p; }

    void setLabel(const char* label) { label_ = label; }
    const char* label() const { return label_; }

private:
    template <class U>
    friend class Ref;
    static std::shared_ptr<Liveness> lifeOf(T* target) { return target->liveness(); }

    T* raw_ = nullptr;
    std::shared_ptr<Liveness> life_;
    const char* label_ = nullptr;  // the field that holds this handle, when known
};

}  // namespace nd
