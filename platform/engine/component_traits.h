// Which components a ComponentRef may point at, and how it reaches them.
#pragma once

#include "platform/engine/animation.h"
#include "platform/engine/field_codec.h"
#include "platform/engine/game_object.h"
#include "platform/engine/log.h"

namespace engine {

GameObject& InertObject();  // the inert stand-in object of the inert world

// Inert() resets one shared static per type on every call, so values written through an earlier
// failed dereference do not carry over. The owner is set after the reset, which would otherwise
// overwrite it.
#define ENGINE_COMPONENT_TRAITS(Type, label)                                       \
  template <>                                                                      \
  struct ComponentTraits<Type> {                                                   \
    static constexpr const char* kName = label;                                    \
    static Type* Of(const GameObject& o) { return o.Get<Type>(); }                 \
    static bool Has(const GameObject& o) { return Of(o) != nullptr; }              \
    static Type& Inert() {                                                         \
      static Type inert;                                                           \
      inert = Type{};                                                              \
      inert.owner = &InertObject();                                                \
      return inert;                                                                \
    }                                                                              \
  }

ENGINE_COMPONENT_TRAITS(SpriteRenderer, "a sprite renderer");
ENGINE_COMPONENT_TRAITS(BoxCollider, "a box collider");
ENGINE_COMPONENT_TRAITS(AudioSource, "an audio source");
ENGINE_COMPONENT_TRAITS(ParticleSystem, "a particle system");
ENGINE_COMPONENT_TRAITS(PressButton, "a press button");
ENGINE_COMPONENT_TRAITS(ScreenButton, "a screen button");
ENGINE_COMPONENT_TRAITS(ScreenImage, "a screen image");
ENGINE_COMPONENT_TRAITS(RawImage, "a raw image");
ENGINE_COMPONENT_TRAITS(Text, "a text");
ENGINE_COMPONENT_TRAITS(Camera, "a camera");
#undef ENGINE_COMPONENT_TRAITS

template <>
struct ComponentTraits<Animator> {
  static constexpr const char* kName = "an animator";
  static Animator* Of(const GameObject& o) { return o.animator(); }
  static bool Has(const GameObject& o) { return Of(o) != nullptr; }
  static Animator& Inert() {
    static Animator* inert = new Animator(InertObject());
    return *inert;
  }
};

template <class T>
T* ComponentRef<T>::get() const {
  GameObject* o = ref_.get();
  // Null means either no object or an object without a T; the lookup is repeated on each call.
  return o ? ComponentTraits<T>::Of(*o) : nullptr;
}

template <class T>
T& ComponentRef<T>::operator*() const {
  if (T* c = get()) return *c;
  // The key names only the kind, as in "missing-component:a camera", so all references of that
  // kind share it.
  Log::Once(std::string("missing-component:") + ComponentTraits<T>::kName, LogLevel::kError,
            std::string("a reference to an object with ") + ComponentTraits<T>::kName +
                " reached none; it does nothing");
  return ComponentTraits<T>::Inert();
}

}  // namespace engine
