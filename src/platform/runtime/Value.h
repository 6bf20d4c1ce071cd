#pragma once

#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>
#include <vector>

namespace platform {

class Value;

// Values by text key, in the order in which the keys first came. Finding a key stays cheap in a huge map.
class ValueMap {
public:
    struct Entry;

    ValueMap();
    ValueMap(std::initializer_list<Entry> entries);
    ValueMap(const ValueMap& other);
    ValueMap(ValueMap&& other) noexcept;
    ValueMap& operator=(ValueMap other) noexcept;
    ~ValueMap();

    // A key that is there already keeps its place.
    void set(std::string key, Value value);
    // Makes room for that many keys in all.
    void reserve(std::size_t size) { _entries.reserve(size); }
    void erase(std::string_view key);

    const Value* find(std::string_view key) const;
    Value* find(std::string_view key);
    bool contains(std::string_view key) const { return find(key) != nullptr; }

    // Null for a key that is not there.
    const Value& operator[](std::string_view key) const;

    std::size_t size() const;
    bool empty() const { return size() == 0; }
    const Entry* begin() const;
    const Entry* end() const;

    // The order of the keys plays no part.
    bool operator==(const ValueMap& other) const;

private:
    struct Index;

    std::size_t positionOf(std::string_view key) const;
    void rebuildIndex();

    std::vector<Entry> _entries;
    std::unique_ptr<Index> _index;
};

// Data whose shape is not known until it is looked at: what Lua, JSON, MessagePack, AMF and the settings
// hold. It is checked where it enters the program and handed inward as typed data. Text may hold any bytes.
class Value {
public:
    using List = std::vector<Value>;
    using Map = ValueMap;

    enum class Type { NONE, BOOLEAN, NUMBER, TEXT, LIST, MAP };

    Value();
    Value(std::nullptr_t);
    Value(bool boolean);
    Value(double number);
    template <class Integer, std::enable_if_t<std::is_integral_v<Integer>, int> = 0>
    Value(Integer number) : Value(static_cast<double>(number)) {}
    Value(const char* text);
    Value(std::string_view text);
    Value(std::string text);
    Value(List list);
    Value(Map map);
    Value(const void*) = delete;

    Value(const Value& other);
    Value(Value&& other) noexcept;
    Value& operator=(Value other) noexcept;
    ~Value();

    Type type() const { return static_cast<Type>(_data.index()); }
    bool isNull() const { return type() == Type::NONE; }
    bool isBoolean() const { return type() == Type::BOOLEAN; }
    bool isNumber() const { return type() == Type::NUMBER; }
    bool isText() const { return type() == Type::TEXT; }
    bool isList() const { return type() == Type::LIST; }
    bool isMap() const { return type() == Type::MAP; }

    // These throw an Error when the value is of another type.
    bool asBoolean() const;
    double asNumber() const;
    int asInt() const;
    const std::string& asText() const;
    const List& asList() const;
    List& asList();
    const Map& asMap() const;
    Map& asMap();

    // These give the fallback, or an empty collection, instead. Integers are cut toward zero.
    bool booleanOr(bool fallback) const;
    double numberOr(double fallback) const;
    int intOr(int fallback) const;
    std::string textOr(std::string_view fallback) const;
    const List& listOrEmpty() const;
    const Map& mapOrEmpty() const;

    // Null when this is no map or has no such key.
    const Value& operator[](std::string_view key) const;

    // False for null, false, 0, NaN and the empty text.
    bool isTruthy() const;

    // The text form: a text itself, a number in decimal, "true", "false", "null", the elements of a list
    // joined by commas, and a map as {key:value,...}.
    std::string toText() const;

    bool operator==(const Value& other) const;

private:
    std::variant<std::monostate, bool, double, std::string, List, Map> _data;
};

struct ValueMap::Entry {
    std::string key;
    Value value;
};

} // namespace platform
