// JSON reading and writing of plain records: ordered objects, strict 32-bit integers and errors
// that name the line and column or the key path of the fault.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <nlohmann/json.hpp>
#include <stdexcept>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <vector>

namespace platform {

// Ordered, so that a record's fields come out of dump() in declared order.
using Json = nlohmann::ordered_json;

// A text that is not JSON (line and column set) or JSON of the wrong layout (key path set).
class JsonError : public std::runtime_error {
 public:
  JsonError(int line, int column, std::string detail);
  JsonError(std::string keyPath, std::string detail);

  // The same fault seen from the object that holds the failing value under key.
  JsonError InField(std::string_view key) const;
  // The same fault seen from the array that holds the failing value at index.
  JsonError AtIndex(std::size_t index) const;

  int line = 0;         // 1-based; 0 for a layout error
  int column = 0;       // 1-based, in characters
  std::string keyPath;  // e.g. "tableData[2].columnData[5].unitType"; empty for the top value
  std::string detail;   // what is wrong, without the position
};

// Deep enough for any record of the game, shallow enough that comparing or writing a value cannot exhaust the stack.
constexpr std::size_t MAX_JSON_DEPTH = 100;

// Parses a whole text; throws JsonError with line and column when it is not one JSON value or nests deeper
// than MAX_JSON_DEPTH. A message quotes at most an excerpt of the text.
Json ParseJson(const std::string& text);

// How a value reads in a message: "a string", "an integer", "null", ...
std::string DescribeJsonType(const Json& value);

// Readers of one value; each throws JsonError (with an empty key path) when the value has the wrong type.
void ReadValue(const Json& value, int32_t& out);
void ReadValue(const Json& value, bool& out);
void ReadValue(const Json& value, float& out);
void ReadValue(const Json& value, std::string& out);

template <class T>
requires std::is_enum_v<T>
void ReadValue(const Json& value, T& out) {
  static_assert(std::is_same_v<std::underlying_type_t<T>, int32_t>, "enumerations are 32-bit in JSON");
  int32_t number = 0;
  ReadValue(value, number);
  // Values outside the named ones are kept as written.
  out = static_cast<T>(number);
}

// A record: an object read by the record's own from_json, which reads its fields with ReadField.
template <class T>
requires std::is_class_v<T>
void ReadValue(const Json& value, T& out) {
  if (!value.is_object()) {
    throw JsonError(std::string(), "expected an object, found " + DescribeJsonType(value));
  }
  from_json(value, out);
}

// A shared record is always read into a new object: nobody else holds what a text makes.
template <class T>
void ReadValue(const Json& value, std::shared_ptr<T>& out) {
  auto record = std::make_shared<T>();
  ReadValue(value, *record);
  out = std::move(record);
}

template <class T>
void ReadValue(const Json& value, std::vector<T>& out) {
  if (!value.is_array()) {
    throw JsonError(std::string(), "expected an array, found " + DescribeJsonType(value));
  }
  std::vector<T> items;
  items.reserve(value.size());
  for (std::size_t i = 0; i < value.size(); ++i) {
    T item{};
    try {
      ReadValue(value[i], item);
    } catch (const JsonError& error) {
      throw error.AtIndex(i);
    }
    items.push_back(std::move(item));
  }
  out = std::move(items);
}

// Reads object[key] into out when the key is there; a missing key keeps out as it is.
template <class T>
void ReadField(const Json& object, std::string_view key, T& out) {
  const auto found = object.find(key);
  if (found == object.end()) {
    return;
  }
  try {
    ReadValue(*found, out);
  } catch (const JsonError& error) {
    throw error.InField(key);
  }
}

// Like ReadField, for data that cannot do without the key: a missing key is a fault.
template <class T>
void ReadRequiredField(const Json& object, std::string_view key, T& out) {
  if (!object.contains(key)) throw JsonError(std::string(key), "missing");
  ReadField(object, key, out);
}

// Writers of one value; a record is written by its own to_json.
Json ToJson(float value);

template <class T>
Json ToJson(const T& value) {
  if constexpr (std::is_enum_v<T>) {
    return Json(static_cast<std::underlying_type_t<T>>(value));
  } else {
    return Json(value);
  }
}

// A missing record is written as a new one, so that the text can still be read back.
template <class T>
Json ToJson(const std::shared_ptr<T>& value) {
  return value ? ToJson(*value) : ToJson(T{});
}

template <class T>
Json ToJson(const std::vector<T>& values) {
  Json array = Json::array();
  for (const auto& value : values) {
    array.push_back(ToJson(value));
  }
  return array;
}

// Text of a value; never throws for strings that are not UTF-8 (they are repaired), unlike dump().
std::string WriteJson(const Json& value, int indent = -1);

// One field of a record: its key in the text and the member that holds it. A record lists its fields once, in the
// order of its files, and reads and writes them from that list:
//   constexpr std::tuple kFields{Field{"title", &TableData::title}, Field{"redGold", &TableData::redGold}};
template <class Record, class Value>
struct Field {
  const char* key;
  Value Record::*member;
};
template <class Record, class Value>
Field(const char*, Value Record::*) -> Field<Record, Value>;

template <class Record, class... Values>
Json WriteFields(const Record& record, const std::tuple<Field<Record, Values>...>& fields) {
  Json json = Json::object();
  std::apply([&](const auto&... field) { ((json[field.key] = ToJson(record.*field.member)), ...); }, fields);
  return json;
}

// Fields missing from the text keep their values.
template <class Record, class... Values>
void ReadFields(const Json& json, Record& record, const std::tuple<Field<Record, Values>...>& fields) {
  std::apply([&](const auto&... field) { (ReadField(json, field.key, record.*field.member), ...); }, fields);
}

// Every field must be in the text.
template <class Record, class... Values>
void ReadRequiredFields(const Json& json, Record& record, const std::tuple<Field<Record, Values>...>& fields) {
  std::apply([&](const auto&... field) { (ReadRequiredField(json, field.key, record.*field.member), ...); }, fields);
}

}  // namespace platform
