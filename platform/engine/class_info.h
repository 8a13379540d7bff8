// The class registry. Every behaviour class declares, in one table beside its definition, its
// name, the fields that scene data may set and the methods that scene data may call by name.
//
//   class Splash : public engine::Behaviour {
//     ENGINE_CLASS(Splash)
//    public:
//     std::string SceneName;
//     void LoadNextScene();
//   };
//   ENGINE_DEFINE_CLASS(Splash, engine::Behaviour, c) {
//     c.Field("SceneName", &Splash::SceneName);
//     c.Method("LoadNextScene", &Splash::LoadNextScene);
//   }
#pragma once

#include <cstring>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <vector>

#include "platform/engine/arg.h"
#include "platform/engine/field_codec.h"
#include "platform/engine/name.h"

namespace engine {

class Behaviour;

// A field or method keeps its member pointer as bytes beside plain function pointers: one set
// of functions per member type then serves every field of that type, where a callable object
// per field made each behaviour's table cost seconds to compile.
inline constexpr size_t kMemberBytes = 2 * sizeof(void*);  // a member function pointer's size

template <class P>
void StoreMember(unsigned char (&to)[kMemberBytes], P member) {
  static_assert(sizeof(P) <= kMemberBytes && std::is_trivially_copyable_v<P>);
  std::memcpy(to, &member, sizeof member);
}
template <class P>
P LoadMember(const unsigned char (&from)[kMemberBytes]) {
  P member;
  std::memcpy(&member, from, sizeof member);
  return member;
}

struct FieldInfo {
  std::string name;
  std::string type_name;
  size_t min_items = 0;  // a list the game's code indexes: it needs at least this many entries

  // "" or what is wrong with `v` for this field of `self`.
  std::string read(void* self, const Value& v, FieldContext& ctx) const { return read_(*this, self, v, ctx); }
  void write(const void* self, Value& out) const { write_(*this, self, out); }  // out becomes the value
  const void* address(const void* self) const { return address_(*this, self); }  // where it sits in self

  std::string (*read_)(const FieldInfo&, void*, const Value&, FieldContext&) = nullptr;
  void (*write_)(const FieldInfo&, const void*, Value&) = nullptr;
  const void* (*address_)(const FieldInfo&, const void*) = nullptr;
  alignas(void*) unsigned char member_[kMemberBytes] = {};
};

struct MethodInfo {
  Name name;
  ArgKind arg = ArgKind::kNone;
  void invoke(Behaviour& b, const Arg& a) const { call_ ? call_(*this, b, a) : action_(b, a); }  // a is converted

  // A method that is a callable rather than a member function (tables of event rows).
  static MethodInfo Callable(Name name, std::function<void(Behaviour&, const Arg&)> action) {
    MethodInfo m;
    m.name = name;
    m.action_ = std::move(action);
    return m;
  }

  void (*call_)(const MethodInfo&, Behaviour&, const Arg&) = nullptr;  // a member function
  std::function<void(Behaviour&, const Arg&)> action_;                 // or a callable
  alignas(void*) unsigned char member_[kMemberBytes] = {};
};

// Fields of a plain record type held inside a behaviour (a group of tuning values).
class RecordInfo {
 public:
  explicit RecordInfo(std::string name) : name_(std::move(name)) {}
  const std::string& name() const { return name_; }
  const std::vector<FieldInfo>& fields() const { return fields_; }
  const FieldInfo* FindField(std::string_view name) const;
  void AddField(FieldInfo f) { fields_.push_back(std::move(f)); }

 private:
  std::string name_;
  std::vector<FieldInfo> fields_;
};

// `self` of a class field is the Behaviour* (callers hold no more than that), of a record field
// the record itself; the cast back goes through Behaviour so that the base's offset is right.
template <class Owner>
Owner* FieldOwner(void* self) {
  if constexpr (std::is_base_of_v<Behaviour, Owner>) return static_cast<Owner*>(static_cast<Behaviour*>(self));
  else return static_cast<Owner*>(self);
}
template <class Owner>
const Owner* FieldOwner(const void* self) {
  if constexpr (std::is_base_of_v<Behaviour, Owner>) return static_cast<const Owner*>(static_cast<const Behaviour*>(self));
  else return static_cast<const Owner*>(self);
}

template <class Owner, class F, class C>
struct MemberField {
  static F& Of(const FieldInfo& f, void* self) { return FieldOwner<Owner>(self)->*LoadMember<F C::*>(f.member_); }
  static const F& Of(const FieldInfo& f, const void* self) {
    return FieldOwner<Owner>(self)->*LoadMember<F C::*>(f.member_);
  }
  static std::string Read(const FieldInfo& f, void* self, const Value& v, FieldContext& ctx) {
    return FieldCodec<F>::Read(v, Of(f, self), ctx);
  }
  static void Write(const FieldInfo& f, const void* self, Value& out) { FieldCodec<F>::Write(Of(f, self), out); }
  static const void* Address(const FieldInfo& f, const void* self) { return &Of(f, self); }
};

template <class Owner, class F, class C>
FieldInfo MakeFieldInfo(std::string_view name, F C::*member) {
  static_assert(std::is_base_of_v<C, Owner>, "the field must belong to the class or a base");
  FieldInfo f;
  f.name = std::string(name);
  f.type_name = FieldCodec<F>::TypeName();
  f.read_ = &MemberField<Owner, F, C>::Read;
  f.write_ = &MemberField<Owner, F, C>::Write;
  f.address_ = &MemberField<Owner, F, C>::Address;
  StoreMember(f.member_, member);
  return f;
}

template <class R>
class RecordBuilder {
 public:
  explicit RecordBuilder(std::string_view name) : info_(std::string(name)) {}
  template <class F, class C>
  RecordBuilder& Field(std::string_view name, F C::*member) {
    info_.AddField(MakeFieldInfo<R>(name, member));
    return *this;
  }
  RecordInfo info_;
};

std::string ReadRecord(const RecordInfo& record, void* self, const Value& v, FieldContext& ctx);
void WriteRecord(const RecordInfo& record, const void* self, Value& out);

template <SceneRecord R>
struct FieldCodec<R> {
  static std::string TypeName() { return "a " + R::Record().name() + " record"; }
  static std::string Read(const Value& v, R& out, FieldContext& ctx) { return ReadRecord(R::Record(), &out, v, ctx); }
  static void Write(const R& in, Value& out) { WriteRecord(R::Record(), &in, out); }
};

class ClassInfo {
 public:
  ClassInfo(std::string name, const ClassInfo* base, std::function<std::unique_ptr<Behaviour>()> factory);
  const std::string& name() const { return name_; }
  const ClassInfo* base() const { return base_; }
  bool IsA(const ClassInfo& other) const;             // this class or one derived from it
  bool abstract() const { return !factory_; }
  std::unique_ptr<Behaviour> Create() const;          // a fresh instance; nullptr when abstract
  const FieldInfo* FindField(std::string_view name) const;  // own fields first, then the bases'
  const MethodInfo* FindMethod(Name name) const;            // own methods first, then the bases'
  std::vector<const FieldInfo*> AllFields() const;
  std::vector<Name> AllMethods() const;

  void AddField(FieldInfo f) { fields_.push_back(std::move(f)); }
  void AddMethod(MethodInfo m) { methods_[m.name] = std::move(m); }

 private:
  std::string name_;
  const ClassInfo* base_;
  std::function<std::unique_ptr<Behaviour>()> factory_;
  std::vector<FieldInfo> fields_;
  std::unordered_map<Name, MethodInfo> methods_;
};

// "<Class>.<Field>" for the field of `b` that lives at `field`, as its class table names it, so
// that messages about scene data use the names the scene file uses; "<Class>" when untabled.
std::string FieldLabel(const Behaviour& b, const void* field);

class ClassRegistry {
 public:
  static ClassRegistry& Get();
  void Add(const ClassInfo& cls);
  const ClassInfo* Find(std::string_view name) const;
  std::vector<const ClassInfo*> All() const;

 private:
  std::map<std::string, const ClassInfo*, std::less<>> classes_;
};

template <class T>
class ClassBuilder {
 public:
  ClassBuilder(std::string_view name, const ClassInfo* base)
      : info_(new ClassInfo(std::string(name), base, Factory())) {}

  template <class F, class C>
  ClassBuilder& Field(std::string_view name, F C::*member) {
    info_->AddField(MakeFieldInfo<T>(name, member));
    return *this;
  }
  // A list field whose entries the code reaches by index up to min_items - 1.
  template <class F, class C>
  ClassBuilder& List(std::string_view name, F C::*member, size_t min_items) {
    FieldInfo f = MakeFieldInfo<T>(name, member);
    f.min_items = min_items;
    info_->AddField(std::move(f));
    return *this;
  }
  template <class C>
  ClassBuilder& Method(std::string_view name, void (C::*fn)()) {
    return Add(name, ArgKind::kNone, fn, [](const MethodInfo& m, Behaviour& b, const Arg&) {
      (static_cast<T&>(b).*LoadMember<void (C::*)()>(m.member_))();
    });
  }
  template <class C>
  ClassBuilder& Method(std::string_view name, void (C::*fn)(int)) {
    return Add(name, ArgKind::kInt, fn, [](const MethodInfo& m, Behaviour& b, const Arg& a) {
      (static_cast<T&>(b).*LoadMember<void (C::*)(int)>(m.member_))(std::get<int>(a));
    });
  }
  template <class C>
  ClassBuilder& Method(std::string_view name, void (C::*fn)(float)) {
    return Add(name, ArgKind::kFloat, fn, [](const MethodInfo& m, Behaviour& b, const Arg& a) {
      (static_cast<T&>(b).*LoadMember<void (C::*)(float)>(m.member_))(std::get<float>(a));
    });
  }
  template <class C>
  ClassBuilder& Method(std::string_view name, void (C::*fn)(const std::string&)) {
    return Add(name, ArgKind::kString, fn, [](const MethodInfo& m, Behaviour& b, const Arg& a) {
      (static_cast<T&>(b).*LoadMember<void (C::*)(const std::string&)>(m.member_))(std::get<std::string>(a));
    });
  }
  template <class C>
  ClassBuilder& Method(std::string_view name, void (C::*fn)(GameObject*)) {
    return Add(name, ArgKind::kObject, fn, [](const MethodInfo& m, Behaviour& b, const Arg& a) {
      (static_cast<T&>(b).*LoadMember<void (C::*)(GameObject*)>(m.member_))(std::get<ObjectRef>(a).get());
    });
  }
  // A method given as a callable, for classes whose methods are a table (relays, for example).
  ClassBuilder& Action(std::string_view name, std::function<void(T&)> fn) {
    info_->AddMethod(MethodInfo::Callable(Name(name), [fn = std::move(fn)](Behaviour& b, const Arg&) { fn(static_cast<T&>(b)); }));
    return *this;
  }
  const ClassInfo* Finish() { return info_; }

 private:
  static std::function<std::unique_ptr<Behaviour>()> Factory() {
    if constexpr (std::is_abstract_v<T>) {
      return nullptr;
    } else {
      return [] { return std::unique_ptr<Behaviour>(new T()); };
    }
  }
  template <class P>
  ClassBuilder& Add(std::string_view name, ArgKind kind, P member, void (*call)(const MethodInfo&, Behaviour&, const Arg&)) {
    MethodInfo m;
    m.name = Name(name);
    m.arg = kind;
    m.call_ = call;
    StoreMember(m.member_, member);
    info_->AddMethod(std::move(m));
    return *this;
  }
  ClassInfo* info_;  // lives for the whole run, like the class itself
};

}  // namespace engine

// Inside a behaviour class: declares its registry entry.
#define ENGINE_CLASS(Type)                                                             \
 public:                                                                               \
  static const ::engine::ClassInfo& StaticClass();                                     \
  const ::engine::ClassInfo& class_info() const override { return StaticClass(); }    \
                                                                                       \
 private:

// In the class's .cpp: defines the table. The body fills `builder` with fields and methods.
#define ENGINE_DEFINE_CLASS(Type, Base, builder)                                                   \
  static void Type##_Describe(::engine::ClassBuilder<Type>& builder);                              \
  const ::engine::ClassInfo& Type::StaticClass() {                                                 \
    static const ::engine::ClassInfo* info = [] {                                                  \
      ::engine::ClassBuilder<Type> b(#Type, &Base::StaticClass());                                 \
      Type##_Describe(b);                                                                          \
      return b.Finish();                                                                           \
    }();                                                                                           \
    return *info;                                                                                  \
  }                                                                                                \
  [[maybe_unused]] static const bool Type##_registered =                                           \
      (::engine::ClassRegistry::Get().Add(Type::StaticClass()), true);                             \
  static void Type##_Describe([[maybe_unused]] ::engine::ClassBuilder<Type>& builder)

// For plain records: inside the struct, `static const engine::RecordInfo& Record();`, and in
// the .cpp:
//   ENGINE_DEFINE_RECORD(RotationVariables, r) { r.Field("RotationAxisValue", &RotationVariables::RotationAxisValue); }
#define ENGINE_DEFINE_RECORD(Type, builder)                           \
  static void Type##_DescribeRecord(::engine::RecordBuilder<Type>& builder); \
  const ::engine::RecordInfo& Type::Record() {                        \
    static const ::engine::RecordInfo* info = [] {                    \
      auto* b = new ::engine::RecordBuilder<Type>(#Type);             \
      Type##_DescribeRecord(*b);                                      \
      return &b->info_;                                               \
    }();                                                              \
    return *info;                                                     \
  }                                                                   \
  static void Type##_DescribeRecord([[maybe_unused]] ::engine::RecordBuilder<Type>& builder)
