/*
 * Holds data of a shape known only at run time. A Value wraps a variant, and its accessors either
 * throw on the wrong type or fall back. A ValueMap keeps its entries in a vector, in order of
 * arrival, and adds an index from key to position once it grows large. Lookups go through
 * `positionOf`, and whatever adds or moves entries must keep the index in step: it is absent up to
 * 16 entries and complete above that.
 */
#include "platform/runtime/Value.h"

#include "platform/runtime/Error.h"
#include "platform/runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace platform {
namespace {

// Up to this size, looking at every key is quicker than keeping an index.
constexpr std::size_t LARGEST_UNINDEXED_MAP = 16;

// `Variant` is deduced with its constness, so one template serves both the const and the mutable
// accessors. The description completes the message, as in "The value is not a list."
template <class Wanted, class Variant>
auto& require(Variant& data, const char* description) {
    auto* const held = std::get_if<Wanted>(&data);
    if (!held)
        throw Error(std::string("The value is not ") + description + ".");
    return *held;
}

template <class Collection, class Describe>
std::string joined(const Collection& collection, Describe describe) {
    std::string text;
    // The separator is empty for the first item only, so "a" and "b" give "a,b". Nothing is quoted
    // or escaped.
    for (const char* separator = ""; const auto& item : collection) {
        text += separator + describe(item);
        separator = ",";
    }
    return text;
}

} // namespace

// A tree rather than a hash table, so that no choice of keys by a peer can make it slow.
struct ValueMap::Index : std::map<std::string, std::size_t, std::less<>> {};

ValueMap::ValueMap() = default;
ValueMap::ValueMap(ValueMap&& other) noexcept = default;
ValueMap::~ValueMap() = default;

// Goes through `set`, so a repeated key keeps its first place and takes its last value: a=1, b=2,
// a=3 becomes a=3, b=2.
ValueMap::ValueMap(std::initializer_list<Entry> entries) {
    _entries.reserve(entries.size());
    for (const Entry& entry : entries)
        set(entry.key, entry.value);
}

ValueMap::ValueMap(const ValueMap& other) : _entries(other._entries) {
    rebuildIndex();
}

// Taking the argument by value serves copying and moving alike. The old entries go with `other`.
ValueMap& ValueMap::operator=(ValueMap other) noexcept {
    _entries.swap(other._entries);
    _index.swap(other._index);
    return *this;
}

void ValueMap::set(std::string key, Value value) {
    // The pointer from `find` holds only until an entry is added or erased.
    if (Value* const existing = find(key)) {
        *existing = std::move(value);
        return;
    }
    _entries.push_back({std::move(key), std::move(value)});
    // With an index, only the new entry is added to it. Without one, `rebuildIndex` does nothing
    // until the 17th key, and then indexes them all.
    if (_index)
        _index->emplace(_entries.back().key, size() - 1);
    else
        rebuildIndex();
}

void ValueMap::erase(std::string_view key) {
    const std::size_t position = positionOf(key);
    if (position == size())
        return;
    _entries.erase(_entries.begin() + static_cast<std::ptrdiff_t>(position));
    // Entries after the erased one have moved down by one, so their indexed positions are out of
    // date. Going from 17 keys to 16 drops the index.
    rebuildIndex();
}

const Value* ValueMap::find(std::string_view key) const {
    const std::size_t position = positionOf(key);
    return position < size() ? &_entries[position].value : nullptr;
}

Value* ValueMap::find(std::string_view key) {
    const std::size_t position = positionOf(key);
    return position < size() ? &_entries[position].value : nullptr;
}

const Value& ValueMap::operator[](std::string_view key) const {
    // Shared by all failed lookups, so the reference stays valid after the map is gone.
    static const Value null;
    const Value* const found = find(key);
    return found ? *found : null;
}

std::size_t ValueMap::size() const {
    return _entries.size();
}

const ValueMap::Entry* ValueMap::begin() const {
    return _entries.data();
}

const ValueMap::Entry* ValueMap::end() const {
    return _entries.data() + size();
}

bool ValueMap::operator==(const ValueMap& other) const {
    // Keys are unique within a map, so with equal sizes it is enough to look up one side's keys in
    // the other.
    return size() == other.size() && std::ranges::all_of(
                                         _entries,
                                         [&other](const Entry& entry) {
                                             const Value* const counterpart = other.find(entry.key);
                                             return counterpart && *counterpart == entry.value;
                                         });
}

// Gives `size()` for a key that is not there, with or without an index.
std::size_t ValueMap::positionOf(std::string_view key) const {
    if (!_index)
        return std::ranges::find(_entries, key, &Entry::key) - _entries.begin();
    const auto found = _index->find(key);
    return found == _index->end() ? size() : found->second;
}

void ValueMap::rebuildIndex() {
    _index = size() > LARGEST_UNINDEXED_MAP ? std::make_unique<Index>() : nullptr;
    for (std::size_t position = 0; _index && position < size(); ++position)
        _index->emplace(_entries[position].key, position);
}

Value::Value() = default;
Value::Value(std::nullptr_t) {}
Value::Value(bool boolean) : _data(boolean) {}
Value::Value(double number) : _data(number) {}
Value::Value(const char* text) : _data(std::string(text)) {}
Value::Value(std::string_view text) : _data(std::string(text)) {}
Value::Value(std::string text) : _data(std::move(text)) {}
Value::Value(List list) : _data(std::move(list)) {}
Value::Value(Map map) : _data(std::move(map)) {}
Value::Value(const Value& other) = default;
Value::Value(Value&& other) noexcept = default;
Value::~Value() = default;

// The argument is a value of its own before the old data is dropped, so a value can be assigned
// one of its own elements.
Value& Value::operator=(Value other) noexcept {
    _data = std::move(other._data);
    return *this;
}

bool Value::asBoolean() const {
    return require<bool>(_data, "a boolean");
}

double Value::asNumber() const {
    return require<double>(_data, "a number");
}

int Value::asInt() const {
    return truncateToInt(asNumber());
}

const std::string& Value::asText() const {
    return require<std::string>(_data, "text");
}

const Value::List& Value::asList() const {
    return require<List>(_data, "a list");
}

Value::List& Value::asList() {
    return require<List>(_data, "a list");
}

const Value::Map& Value::asMap() const {
    return require<Map>(_data, "a map");
}

Value::Map& Value::asMap() {
    return require<Map>(_data, "a map");
}

bool Value::booleanOr(bool fallback) const {
    return isBoolean() ? asBoolean() : fallback;
}

// NaN and the infinities get the fallback as well, although they are numbers.
double Value::numberOr(double fallback) const {
    return isNumber() && std::isfinite(asNumber()) ? asNumber() : fallback;
}

// 2.9 gives 2, and 1e12 stops at the largest int.
int Value::intOr(int fallback) const {
    return truncateToInt(numberOr(fallback));
}

std::string Value::textOr(std::string_view fallback) const {
    return isText() ? asText() : std::string(fallback);
}

const Value::List& Value::listOrEmpty() const {
    static const List empty;
    return isList() ? asList() : empty;
}

const Value::Map& Value::mapOrEmpty() const {
    static const Map empty;
    return isMap() ? asMap() : empty;
}

// Lookups can be chained: a missing key gives null, and null gives null for the next key.
const Value& Value::operator[](std::string_view key) const {
    return mapOrEmpty()[key];
}

bool Value::isTruthy() const {
    if (isNumber())
        return asNumber() != 0 && !std::isnan(asNumber());
    // For what is neither number nor text, a boolean gives itself and null gives false. Lists and
    // maps are true even when empty.
    return isText() ? !asText().empty() : booleanOr(!isNull());
}

std::string Value::toText() const {
    switch (type()) {
    case Type::NONE:
        return "null";
    case Type::BOOLEAN:
        return asBoolean() ? "true" : "false";
    case Type::NUMBER:
        return formatNumber(asNumber());
    case Type::TEXT:
        return asText();
    case Type::LIST:
        return joined(asList(), [](const Value& element) { return element.toText(); });
    case Type::MAP:
        // Maps are handled after the switch. A map of a=1 and b=[1, 2] becomes "{a:1,b:1,2}", so
        // the text cannot be read back reliably.
        break;
    }
    return "{" +
           joined(asMap(), [](const Map::Entry& entry) { return entry.key + ":" + entry.value.toText(); }) +
           "}";
}

bool Value::operator==(const Value& other) const {
    // The types must match too: 1 equals neither true nor "1". NaN is unequal even to itself, and
    // so is a list or map that holds it.
    return _data == other._data;
}

} // namespace platform
