#pragma once
// Weak handles between scene objects and components. A handle to something that has been
// destroyed reads as null, so a behaviour can never reach freed memory through one.

#include <memory>
#include <type_traits>

namespace morva {

// Every object and component owns one token; handles watch it.
class Tracked {
 public:
  Tracked() : token_(std::make_shared<char>(0)) {}
  Tracked(const Tracked&) : Tracked() {}
  Tracked& operator=(const Tracked&) { return *this; }
  virtual ~Tracked() = default;
  std::weak_ptr<char> token() const { return token_; }

 private:
  std::shared_ptr<char> token_;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) { reset(target); }
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) {
    reset(other.get());
  }

  void reset(T* target = nullptr) {
    ptr_ = target;
    token_ = target ? static_cast<const Tracked*>(target)->token() : std::weak_ptr<char>();
  }
  T* get() const { return token_.expired() ? nullptr : ptr_; }
  T* operator->() const { return get(); }
  T& operator*() const { return *get(); }
  explicit operator bool() const { return get() != nullptr; }
  bool operator==(const Ref& o) const { return get() == o.get(); }
  bool operator==(const T* o) const { return get() == o; }

 private:
  T* ptr_ = nullptr;
  std::weak_ptr<char> token_;
};

// The one way a behaviour touches something it may not have: runs `f` on the target and
// answers true, or answers false when the reference is empty. A step that needs the target
// stops there, as the game's failure rule asks, without a null check written by hand.
template <class T, class F>
bool use(const Ref<T>& ref, F&& f) {
  if (T* t = ref.get()) {
    f(*t);
    return true;
  }
  return false;
}

}  // namespace morva
