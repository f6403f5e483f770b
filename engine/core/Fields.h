/*
 * Lets a type describe its members once, in its Reflect, so that the same walk serves loading from
 * JSON, copying and listing for editors. Each visited member is reduced to a name, an untyped
 * address and a FieldOps table that FieldOpsOf builds from the member's FieldTraits; the visitor
 * decides what to do with them. FieldJsonReader calls read at once, while CopyFields collects the
 * entries of two objects and calls copy on each pair. Lists and records recurse through the same
 * traits, handing down the FieldReader that holds the error position and the CloneContext that
 * holds the reference mapping.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <functional>
#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeinfo>
#include <unordered_map>
#include <vector>

#include "engine/core/Asset.h"
#include "engine/core/Color.h"
#include "engine/core/FieldMacro.h"
#include "engine/core/Ref.h"

namespace engine {

class SceneObject;
class Transform;
class Component;

// Optional bounds of a numeric field; content outside them is an error.
struct FieldLimits {
    // Infinite defaults make both comparisons in CheckLimits pass, so a field without limits needs
    // no special case.
    double min = -std::numeric_limits<double>::infinity();
    double max = std::numeric_limits<double>::infinity();
};

// Where fields are read from. The content loader implements it; errors are reported at the current
// position (file and JSON pointer).
class FieldReader {
public:
    virtual ~FieldReader() = default;
    virtual void Error(const std::string& message) = 0;
    // Enter and Leave must be paired, since errors are placed at the current position; the readers
    // here call Leave after each nested read, even when it reported an error.
    virtual void Enter(std::string_view key) = 0;
    virtual void Enter(std::size_t index) = 0;
    virtual void Leave() = 0;
    // An object of the file being read, by path from its root ("" or "." is the root), or the root of a
    // template: "@templates/bullet".
    virtual SceneObject* ResolveObject(std::string_view path) = 0;
    virtual Asset* ResolveAsset(std::string_view id) = 0;
};

// Maps the originals of a copy to their copies, so references inside a template point inside its copy.
class CloneContext {
public:
    // A later mapping of the same original wins.
    void Map(const Trackable* original, Trackable* copy) {
        // The list size before the push serves as a rising sequence number, which tells Lookup the
        // latest of several mappings of one original.
        pairs_.push_back(Pair{original, copy, static_cast<std::uint32_t>(pairs_.size())});
        sorted_ = false;
    }
    // Sorts only when something was mapped since the last lookup, so mapping everything first and
    // looking up afterwards costs a single sort. Returns null for an original that was never
    // mapped.
    Trackable* Lookup(const Trackable* original) const {
        if (!sorted_) {
            // In place, ordered by original then by when it was mapped: no allocation per object copied.
            std::sort(pairs_.begin(), pairs_.end(), [](const Pair& a, const Pair& b) {
                // std::less gives a total order even for pointers to unrelated objects, which the
                // plain < operator does not promise.
                return a.original != b.original ? std::less<>()(a.original, b.original) : a.order < b.order;
            });
            sorted_ = true;
        }
        // Lands just past the last pair for this original, so the pair before it, if it matches,
        // is the newest. With A mapped to X and then to Y, the sorted pairs are (A, X, 0) and (A,
        // Y, 1); the search ends after the second and Y is returned.
        auto after = std::upper_bound(
            pairs_.begin(), pairs_.end(), original,
            [](const Trackable* key, const Pair& p) { return std::less<>()(key, p.original); });
        return after == pairs_.begin() || (after - 1)->original != original ? nullptr : (after - 1)->copy;
    }
    template <class T>
    Ref<T> Remap(const Ref<T>& original) const;

private:
    struct Pair {
        const Trackable* original;
        Trackable* copy;
        std::uint32_t order;
    };
    // Mutable because Lookup may sort the list, so it can change even through a const context.
    mutable std::vector<Pair> pairs_;
    mutable bool sorted_ = true;
};

// What a field holds, for editors that pick a widget by it.
enum class FieldKind : std::uint8_t {
    Other,
    Bool,
    Integer,
    Float,
    String,
    Vector,
    Rotation,
    Color,
    Enum,
    Reference,
    AssetReference,
    List,
    Record
};

// The operations of one field type with the type erased. Each void pointer must point to the very
// type the table was built for, as the functions cast it back unchecked. The first four members
// are filled by position in FieldOpsOf, so their order matters; the later function pointers stay
// null when the type's traits offer no such operation, so test them before calling.
struct FieldOps {
    std::string (*typeName)() = nullptr;
    void (*copy)(void* destination, const void* source, const CloneContext& context) = nullptr;
    void (*read)(const nlohmann::json& json, void* value, FieldReader& reader,
                 const FieldLimits& limits) = nullptr;
    nlohmann::json (*write)(const void* value) = nullptr;
    FieldKind kind = FieldKind::Other;
    // Vectors: how many components.
    int size = 0;
    // Enumerations with names: every name, in declaration order.
    void (*names)(std::vector<std::string>& out) = nullptr;
    // References: whether the object can be the target; asset fields: whether the asset fits.
    bool (*acceptsObject)(SceneObject& object) = nullptr;
    bool (*acceptsAsset)(Asset& asset) = nullptr;
    // References: the object the value points at now (nothing when unset or gone).
    SceneObject* (*targetObject)(const void* value) = nullptr;
};

// Enumerations read from their names: specialise with
//   static constexpr std::pair<E, const char*> values[] = {{E::A, "A"}, ...};
template <class E>
struct EnumNames;

// The second parameter is there for enable_if, so one partial specialisation can cover a family
// such as integers or enumerations. A type that matches no specialisation fails to compile when it
// is visited as a field.
template <class T, class = void>
struct FieldTraits;

template <class T>
const FieldOps& FieldOpsOf();

// The visitor a type's Reflect walks, one field a statement: fields("speed", speed, {0, 100}); or, where
// the key is the member's name, LONGSHOT_FIELD(fields, speed, {0, 100});
class Fields {
public:
    virtual ~Fields() = default;
    template <class T>
    Fields& operator()(const char* name, T& value, FieldLimits limits = {}) {
        // The static type is known only here: it picks the table that lets the virtual Visit
        // handle the bare address.
        Visit(name, &value, FieldOpsOf<T>(), limits);
        return *this;
    }

protected:
    virtual void Visit(const char* name, void* value, const FieldOps& ops, const FieldLimits& limits) = 0;
};

// One visited field, as collected for copies and the inspector.
struct FieldEntry {
    // The name and value are borrowed, not copied: an entry is good only while the visited object
    // stays alive and in place.
    const char* name;
    void* value;
    const FieldOps* ops;
    FieldLimits limits;
};

// Only records addresses and never touches the values, which is what lets CopyFields run it over a
// const source.
class FieldCollector : public Fields {
public:
    std::vector<FieldEntry> entries;

protected:
    void Visit(const char* name, void* value, const FieldOps& ops, const FieldLimits& limits) override {
        // Keeping the address of ops is sound because FieldOpsOf returns a static table that lives
        // as long as the program.
        entries.push_back(FieldEntry{name, value, &ops, limits});
    }
};

// Reads a JSON object into the fields a Reflect visits; keys that no field claims are errors.
class FieldJsonReader : public Fields {
public:
    // Both arguments are held by reference and must outlive this reader. Run the Reflect first and
    // ReportUnknown after it, or every key not ignored would count as unknown.
    FieldJsonReader(const nlohmann::json& object, FieldReader& reader) : object_(object), reader_(reader) {}
    // Reports keys no field claimed (keys in `ignored` are the caller's own).
    void ReportUnknown(std::initializer_list<std::string_view> ignored = {});

protected:
    void Visit(const char* name, void* value, const FieldOps& ops, const FieldLimits& limits) override;

private:
    const nlohmann::json& object_;
    FieldReader& reader_;
    // Every name visited, whether or not the object had that key.
    std::vector<std::string> claimed_;
};

template <class T>
concept Reflectable = requires(T& t, Fields& f) {
    t.Reflect(f);
};

// Copies every reflected field of `source` into `destination` (same type), remapping references.
template <class T>
void CopyFields(T& destination, const T& source, const CloneContext& context) {
    // Reflect takes a non-const object, hence the const_cast below; that holds only as long as a
    // Reflect does nothing but visit its fields.
    FieldCollector from;
    FieldCollector to;
    const_cast<T&>(source).Reflect(from);
    destination.Reflect(to);
    // Entries are paired by position, not by name, so a Reflect must visit the same fields in the
    // same order for both objects. If one visits fewer, the loop stops at the shorter list.
    for (std::size_t i = 0; i < from.entries.size() && i < to.entries.size(); ++i) {
        to.entries[i].ops->copy(to.entries[i].value, from.entries[i].value, context);
    }
}

// ---- traits ----

// No number in content is larger than this: positions, sizes and speeds beyond it only ever come from a
// typo, and arithmetic on them overflows to infinity and NaN.
inline constexpr double MaxContentMagnitude = 1e6;

namespace detail {

// False (with an error) for a number a float field cannot sensibly hold.
inline bool CheckMagnitude(double value, FieldReader& reader) {
    // Negated so that NaN, for which every comparison is false, is refused along with infinities
    // and numbers that are too large. Exactly 1e6 or -1e6 passes.
    if (!(std::abs(value) <= MaxContentMagnitude)) {
        reader.Error("value " + nlohmann::json(value).dump() + " is beyond the content bound of ±1e6");
        return false;
    }
    return true;
}

// Both ends are inclusive: with {0, 100}, 0 and 100 pass and 100.5 is an error.
inline bool CheckLimits(double value, FieldReader& reader, const FieldLimits& limits) {
    if (value < limits.min || value > limits.max) {
        reader.Error("value " + nlohmann::json(value).dump() + " is out of range [" +
                     nlohmann::json(limits.min).dump() + ", " + nlohmann::json(limits.max).dump() + "]");
        return false;
    }
    return true;
}

template <class T>
std::string TypeNameOf() {
    return SimpleTypeName(typeid(T));
}

}  // namespace detail

template <>
struct FieldTraits<bool> {
    static constexpr FieldKind Kind = FieldKind::Bool;
    static std::string Name() { return "bool"; }
    static void Copy(bool& d, const bool& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, bool& v, FieldReader& r, const FieldLimits&) {
        // No conversion from numbers or strings: 0, 1 and "true" are all errors.
        if (!j.is_boolean()) {
            r.Error("expected true or false");
            return;
        }
        v = j.get<bool>();
    }
    static nlohmann::json Write(const bool& v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_integral_v<T> && !std::is_same_v<T, bool>>> {
    static constexpr FieldKind Kind = FieldKind::Integer;
    static std::string Name() { return "int"; }
    static void Copy(T& d, const T& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, T& v, FieldReader& r, const FieldLimits& limits) {
        // A number written with a fraction part is accepted if it is whole: 3.0 reads as 3, while
        // 3.5 is an error.
        if (!j.is_number() || (j.is_number_float() && std::floor(j.get<double>()) != j.get<double>())) {
            r.Error("expected an integer");
            return;
        }
        const double value = j.get<double>();
        // Checked before the cast, which would otherwise wrap silently: 300 for an 8-bit unsigned
        // field is reported instead of becoming 44.
        if (value < static_cast<double>(std::numeric_limits<T>::lowest()) ||
            value > static_cast<double>(std::numeric_limits<T>::max())) {
            r.Error("integer does not fit");
            return;
        }
        if (detail::CheckLimits(value, r, limits)) {
            v = static_cast<T>(j.get<std::int64_t>());
        }
    }
    static nlohmann::json Write(const T& v) { return v; }
};

template <class T>
struct FieldTraits<T, std::enable_if_t<std::is_floating_point_v<T>>> {
    static constexpr FieldKind Kind = FieldKind::Float;
    static std::string Name() { return "float"; }
    static void Copy(T& d, const T& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, T& v, FieldReader& r, const FieldLimits& limits) {
        if (!j.is_number()) {
            r.Error("expected a number");
            return;
        }
        const double value = j.get<double>();
        // Magnitude comes first, so NaN never reaches the limits, whose comparisons it would pass.
        // The short circuit also means one bad number gives one error.
        if (detail::CheckMagnitude(value, r) && detail::CheckLimits(value, r, limits)) {
            v = static_cast<T>(value);
        }
    }
    static nlohmann::json Write(const T& v) { return v; }
};

template <>
struct FieldTraits<std::string> {
    static constexpr FieldKind Kind = FieldKind::String;
    static std::string Name() { return "string"; }
    static void Copy(std::string& d, const std::string& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, std::string& v, FieldReader& r, const FieldLimits&) {
        if (!j.is_string()) {
            r.Error("expected a string");
            return;
        }
        v = j.get<std::string>();
    }
    static nlohmann::json Write(const std::string& v) { return v; }
};

// Vectors are arrays of numbers: [x, y, z]; integer vectors take integers only.
template <int N, class T, glm::qualifier Q>
requires std::is_same_v<T, float> || std::is_same_v<T, int>
struct FieldTraits<glm::vec<N, T, Q>> {
    using V = glm::vec<N, T, Q>;
    static constexpr bool Integer = std::is_same_v<T, int>;
    static constexpr FieldKind Kind = FieldKind::Vector;
    // Picked up by FieldOpsOf to fill FieldOps::size.
    static constexpr int Size = N;
    static std::string Name() { return (Integer ? "ivec" : "vec") + std::to_string(N); }
    static void Copy(V& d, const V& s, const CloneContext&) { d = s; }
    // Limits, when given, hold for every component.
    static void Read(const nlohmann::json& j, V& v, FieldReader& r, const FieldLimits& limits) {
        const std::string expected =
            "expected an array of " + std::to_string(N) + (Integer ? " integers" : " numbers");
        if (!j.is_array() || j.size() != static_cast<std::size_t>(N)) {
            r.Error(expected);
            return;
        }
        // Filled aside and assigned only at the end, so an error in a later component leaves the
        // field wholly unchanged instead of half read.
        V result{};
        for (int i = 0; i < N; ++i) {
            const nlohmann::json& item = j[static_cast<std::size_t>(i)];
            // Stricter than a single integer field: a whole number written as 2.0 is refused in an
            // integer vector.
            if (Integer ? !item.is_number_integer() : !item.is_number()) {
                r.Error(expected);
                return;
            }
            if (!Integer && !detail::CheckMagnitude(item.template get<double>(), r)) {
                return;
            }
            if (!detail::CheckLimits(item.template get<double>(), r, limits)) {
                return;
            }
            result[i] = item.template get<T>();
        }
        v = result;
    }
    static nlohmann::json Write(const V& v) {
        nlohmann::json out = nlohmann::json::array();
        for (int i = 0; i < N; ++i) {
            out.push_back(v[i]);
        }
        return out;
    }
};

// Rotations: Euler degrees [x, y, z] or a quaternion [x, y, z, w].
template <>
struct FieldTraits<glm::quat> {
    static constexpr FieldKind Kind = FieldKind::Rotation;
    static std::string Name() { return "rotation"; }
    static void Copy(glm::quat& d, const glm::quat& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, glm::quat& v, FieldReader& r, const FieldLimits&);
    // Same order as the four-number form Read accepts, so a written rotation reads back without
    // passing through Euler angles.
    static nlohmann::json Write(const glm::quat& v) { return nlohmann::json::array({v.x, v.y, v.z, v.w}); }
};

// Colours: "#RRGGBB", "#RRGGBBAA" or [r, g, b] / [r, g, b, a] in 0..1.
template <>
struct FieldTraits<Color> {
    static constexpr FieldKind Kind = FieldKind::Color;
    static std::string Name() { return "color"; }
    static void Copy(Color& d, const Color& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, Color& v, FieldReader& r, const FieldLimits&);
    // Always the four-number form, which Read accepts; the channels are not rounded to the 256
    // steps of a hex string.
    static nlohmann::json Write(const Color& v) { return nlohmann::json::array({v.r, v.g, v.b, v.a}); }
};

template <class E>
struct FieldTraits<E, std::enable_if_t<std::is_enum_v<E>>> {
    static constexpr FieldKind Kind = FieldKind::Enum;
    static std::string Name() { return detail::TypeNameOf<E>(); }
    // Appends nothing for an enumeration without EnumNames. FieldOps::names is still set for it,
    // so an empty list, not a null pointer, marks an enumeration without names.
    static void Names(std::vector<std::string>& out) {
        // EnumNames is only declared in general, so this test is false, not a compile error, for
        // an enumeration nobody specialised it for.
        if constexpr (requires { EnumNames<E>::values; }) {
            for (const auto& [value, name] : EnumNames<E>::values) {
                out.emplace_back(name);
            }
        }
    }
    static void Copy(E& d, const E& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, E& v, FieldReader& r, const FieldLimits&) {
        // With names, a string must match one exactly, case included. Without them this block
        // vanishes and a string falls through to the error at the end.
        if constexpr (requires { EnumNames<E>::values; }) {
            if (j.is_string()) {
                const std::string text = j.get<std::string>();
                for (const auto& [value, name] : EnumNames<E>::values) {
                    if (text == name) {
                        v = value;
                        return;
                    }
                }
                std::string known;
                for (const auto& [value, name] : EnumNames<E>::values) {
                    known += known.empty() ? "" : ", ";
                    known += name;
                }
                r.Error("unknown " + Name() + " '" + text + "' (one of: " + known + ")");
                return;
            }
        }
        // Numbers are accepted too. An enumeration with names takes only the values it lists; one
        // without names takes the integer as it is.
        if (j.is_number_integer()) {
            const auto raw = j.get<std::int64_t>();
            if constexpr (requires { EnumNames<E>::values; }) {
                for (const auto& [value, name] : EnumNames<E>::values) {
                    if (static_cast<std::int64_t>(value) == raw) {
                        v = value;
                        return;
                    }
                }
                r.Error("no " + Name() + " has the value " + std::to_string(raw));
                return;
            }
            v = static_cast<E>(raw);
            return;
        }
        r.Error("expected a " + Name() + " name");
    }
    // If two names share a value, the first listed is written. An enumeration without names, or a
    // value missing from the list, is written as its number.
    static nlohmann::json Write(const E& v) {
        if constexpr (requires { EnumNames<E>::values; }) {
            for (const auto& [value, name] : EnumNames<E>::values) {
                if (value == v) {
                    return name;
                }
            }
        }
        return static_cast<std::int64_t>(v);
    }
};

template <class T>
struct FieldTraits<std::vector<T>> {
    static constexpr FieldKind Kind = FieldKind::List;
    static std::string Name() { return "list of " + FieldTraits<T>::Name(); }
    static void Copy(std::vector<T>& d, const std::vector<T>& s, const CloneContext& c) {
        // The destination ends up with the source's length, whatever it held before. Elements are
        // then copied through their own traits, not by vector assignment, so references inside a
        // list are remapped as well.
        d.resize(s.size());
        for (std::size_t i = 0; i < s.size(); ++i) {
            FieldTraits<T>::Copy(d[i], s[i], c);
        }
    }
    static void Read(const nlohmann::json& j, std::vector<T>& v, FieldReader& r, const FieldLimits& limits) {
        if (!j.is_array()) {
            r.Error("expected an array");
            return;
        }
        // Elements start from their defaults and a bad one keeps its default, but the list still
        // replaces the old value: [1, "x", 3] read as integers gives 1, 0, 3 and one error at
        // index 1.
        std::vector<T> result(j.size());
        for (std::size_t i = 0; i < j.size(); ++i) {
            r.Enter(i);
            // The limits given for the list apply to each element.
            FieldTraits<T>::Read(j[i], result[i], r, limits);
            r.Leave();
        }
        v = std::move(result);
    }
    static nlohmann::json Write(const std::vector<T>& v) {
        nlohmann::json out = nlohmann::json::array();
        for (const T& item : v) {
            out.push_back(FieldTraits<T>::Write(item));
        }
        return out;
    }
};

// References to objects of the same file by path, or to template roots by "@id".
Component* FindComponentOfType(SceneObject& object, bool (*matches)(Component*));

template <class T>
struct FieldTraits<Ref<T>> {
    static constexpr FieldKind Kind = FieldKind::Reference;
    static std::string Name() { return "reference to " + detail::TypeNameOf<T>(); }
    static bool Accepts(SceneObject& object);
    static SceneObject* Target(const Ref<T>& v);
    // This is where a copy uses the context; lists and records just pass it down to reach here.
    static void Copy(Ref<T>& d, const Ref<T>& s, const CloneContext& c) { d = c.Remap(s); }
    static void Read(const nlohmann::json& j, Ref<T>& v, FieldReader& r, const FieldLimits&);
    static nlohmann::json Write(const Ref<T>& v);
};

// Configuration assets by id: "levels/LevelsSettings".
template <class T>
struct FieldTraits<T*, std::enable_if_t<std::is_base_of_v<Asset, T>>> {
    static constexpr FieldKind Kind = FieldKind::AssetReference;
    static std::string Name() { return "asset " + detail::TypeNameOf<T>(); }
    static bool Accepts(Asset& asset) { return dynamic_cast<T*>(&asset) != nullptr; }
    // Copies the pointer only, so the original and its copy share one asset; the context plays no
    // part, unlike for a Ref.
    static void Copy(T*& d, T* const& s, const CloneContext&) { d = s; }
    static void Read(const nlohmann::json& j, T*& v, FieldReader& r, const FieldLimits&) {
        // An explicit null clears the field, whereas an absent key never gets here and leaves the
        // default in place.
        if (j.is_null()) {
            v = nullptr;
            return;
        }
        if (!j.is_string()) {
            r.Error("expected an asset id");
            return;
        }
        Asset* asset = r.ResolveAsset(j.get<std::string>());
        if (asset == nullptr) {
            r.Error("no asset '" + j.get<std::string>() + "'");
            return;
        }
        // The id was found, so a failure from here on means the wrong type and gets its own
        // message. A class derived from T fits.
        T* typed = dynamic_cast<T*>(asset);
        if (typed == nullptr) {
            r.Error("asset '" + j.get<std::string>() + "' is not a " + detail::TypeNameOf<T>());
            return;
        }
        v = typed;
    }
    static nlohmann::json Write(T* const& v) {
        // An unset asset is written as null, which Read turns back into a null pointer.
        return v == nullptr ? nlohmann::json() : nlohmann::json(v->Id());
    }
};

// Plain records with their own Reflect are JSON objects.
template <class T>
struct FieldTraits<
    T, std::enable_if_t<Reflectable<T> && !std::is_base_of_v<Component, T> && !std::is_base_of_v<Asset, T>>> {
    // Components and assets are kept out of this form by the conditions above, even when they have
    // a Reflect of their own.
    static constexpr FieldKind Kind = FieldKind::Record;
    static std::string Name() { return detail::TypeNameOf<T>(); }
    static void Copy(T& d, const T& s, const CloneContext& c) { CopyFields(d, s, c); }
    static void Read(const nlohmann::json& j, T& v, FieldReader& r, const FieldLimits&) {
        if (!j.is_object()) {
            r.Error("expected an object");
            return;
        }
        // Reads into the record in place: members whose key is absent keep what they held, and one
        // bad member does not stop the others. Sharing the FieldReader keeps nested errors at
        // their full position.
        FieldJsonReader reader(j, r);
        v.Reflect(reader);
        // Has to follow Reflect, since the names claimed there decide which keys are unknown.
        reader.ReportUnknown();
    }
    static nlohmann::json Write(const T& v);
};

template <class T>
const FieldOps& FieldOpsOf() {
    using Traits = FieldTraits<T>;
    // Built on first use, once for each T, and never changed afterwards, so callers may hold on to
    // its address.
    static const FieldOps ops = [] {
        // Filled by position as typeName, copy, read, write. Captureless lambdas convert to plain
        // function pointers and do the casts from void pointers back to T.
        FieldOps made{
            []() { return Traits::Name(); },
            [](void* d, const void* s, const CloneContext& c) {
                Traits::Copy(*static_cast<T*>(d), *static_cast<const T*>(s), c);
            },
            [](const nlohmann::json& j, void* v, FieldReader& r, const FieldLimits& l) {
                Traits::Read(j, *static_cast<T*>(v), r, l);
            },
            [](const void* v) -> nlohmann::json { return Traits::Write(*static_cast<const T*>(v)); },
        };
        // Each test below asks whether the traits have an optional member. Where they do not, the
        // FieldOps default stays: kind Other, size 0 or a null pointer.
        if constexpr (requires { Traits::Kind; }) {
            made.kind = Traits::Kind;
        }
        if constexpr (requires { Traits::Size; }) {
            made.size = Traits::Size;
        }
        if constexpr (requires(std::vector<std::string> & out) { Traits::Names(out); }) {
            made.names = &Traits::Names;
        }
        // Both kinds of reference call their test Accepts, and the argument type tells them apart:
        // Ref fields take a SceneObject, asset fields an Asset, so each fills just its own
        // pointer.
        if constexpr (requires(SceneObject & object) { Traits::Accepts(object); }) {
            made.acceptsObject = &Traits::Accepts;
        }
        if constexpr (requires(Asset & asset) { Traits::Accepts(asset); }) {
            made.acceptsAsset = &Traits::Accepts;
        }
        // Target takes the typed reference, so unlike Names and Accepts it needs a wrapper that
        // casts the untyped pointer first.
        if constexpr (requires(const T& v) { Traits::Target(v); }) {
            made.targetObject = [](const void* v) { return Traits::Target(*static_cast<const T*>(v)); };
        }
        return made;
    }();
    return ops;
}

}  // namespace engine

#include "engine/core/FieldsRefs.h"
