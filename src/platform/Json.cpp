#include "platform/Json.h"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>

#include "platform/Excerpt.h"

namespace platform {

namespace {

std::string Compose(int line, int column, const std::string& keyPath, const std::string& detail) {
  if (line > 0) {
    return "line " + std::to_string(line) + ", column " + std::to_string(column) + ": " + detail;
  }
  return (keyPath.empty() ? std::string("top value") : keyPath) + ": " + detail;
}

// Joins a parent step ("key" or "[3]") with the path below it.
std::string JoinPath(std::string parent, const std::string& below) {
  if (below.empty()) {
    return parent;
  }
  if (below.front() != '[') {
    parent += '.';
  }
  return parent + below;
}

std::string FormatNumber(double value) {
  char buffer[32];
  std::snprintf(buffer, sizeof buffer, "%.7g", value);
  return buffer;
}

// nlohmann reports a character count; people look for a line and a column.
void LineAndColumn(const std::string& text, std::size_t position, int& line, int& column) {
  // position counts the characters read, so the faulty one is at position - 1 (or past the end).
  const std::size_t end = position == 0 ? 0 : std::min(position - 1, text.size());
  line = 1;
  column = 1;
  for (std::size_t i = 0; i < end; ++i) {
    const auto byte = static_cast<unsigned char>(text[i]);
    if (byte == '\n') {
      ++line;
      column = 1;
    } else if ((byte & 0xC0) != 0x80) {
      // Continuation bytes of UTF-8 belong to the character before them.
      ++column;
    }
  }
}

// nlohmann's message minus its "[json.exception...] parse error at line 1, column 2: " prefix.
std::string StripPrefix(std::string message) {
  if (!message.empty() && message.front() == '[') {
    const auto close = message.find("] ");
    if (close != std::string::npos) {
      message.erase(0, close + 2);
    }
  }
  if (message.rfind("parse error", 0) == 0) {
    const auto colon = message.find(": ");
    if (colon != std::string::npos) {
      message.erase(0, colon + 2);
    }
  }
  return message;
}

// Builds the value like nlohmann's own reader, but keeps the position of any fault,
// which nlohmann's exceptions for number overflow do not carry.
class DomBuilder : public nlohmann::json_sax<Json> {
 public:
  explicit DomBuilder(Json& root) : root(root) {}

  bool null() override { return Add(Json(nullptr)); }
  bool boolean(bool value) override { return Add(Json(value)); }
  bool number_integer(number_integer_t value) override { return Add(Json(value)); }
  bool number_unsigned(number_unsigned_t value) override { return Add(Json(value)); }
  bool number_float(number_float_t value, const string_t&) override { return Add(Json(value)); }
  bool string(string_t& value) override { return Add(Json(std::move(value))); }
  bool binary(binary_t& value) override { return Add(Json::binary(std::move(value))); }

  bool start_object(std::size_t) override { return Open(Json::object()); }
  bool key(string_t& value) override {
    pendingKey = std::move(value);
    return true;
  }
  bool end_object() override { return Close(); }
  bool start_array(std::size_t) override { return Open(Json::array()); }
  bool end_array() override { return Close(); }

  bool parse_error(std::size_t position, const std::string& lastToken, const Json::exception& error) override {
    // A number too large is reported after its last digit; point at its first one instead.
    constexpr int numberOverflow = 406;
    errorPosition =
        error.id == numberOverflow && lastToken.size() < position ? position + 1 - lastToken.size() : position;
    errorMessage = StripPrefix(error.what());
    // nlohmann quotes the whole token it choked on, which may be megabytes of one bad string or number.
    const std::string quoted = "'" + lastToken + "'";
    const auto at = errorMessage.rfind(quoted);
    if (at != std::string::npos) errorMessage.replace(at, quoted.size(), Excerpt::Quote(lastToken));
    return false;
  }

  // Set when the value nests deeper than MAX_JSON_DEPTH: the first container too deep, counted from 1.
  std::size_t tooDeepContainer = 0;

  std::size_t errorPosition = 0;
  std::string errorMessage;

 private:
  // Places a finished value, or a container about to be filled, and returns where it lies.
  Json* Place(Json value) {
    if (open.empty()) {
      root = std::move(value);
      return &root;
    }
    Json& parent = *open.back();
    if (parent.is_array()) {
      parent.push_back(std::move(value));
      return &parent.back();
    }
    // A repeated key keeps its first place and takes the last value, as nlohmann does.
    Json& slot = parent[pendingKey];
    slot = std::move(value);
    return &slot;
  }
  bool Add(Json value) {
    Place(std::move(value));
    return true;
  }
  bool Open(Json container) {
    ++containers;
    if (open.size() >= MAX_JSON_DEPTH) {
      tooDeepContainer = containers;
      return false;
    }
    open.push_back(Place(std::move(container)));
    return true;
  }
  bool Close() {
    open.pop_back();
    return true;
  }

  Json& root;
  // Pointers stay valid: a container only grows while it is the innermost open one.
  std::vector<Json*> open;
  std::string pendingKey;
  std::size_t containers = 0;
};

// Where the n-th opening bracket (from 1) outside strings is; only asked of text the parser has read that far.
std::size_t NthOpening(const std::string& text, std::size_t n) {
  bool inString = false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const char c = text[i];
    if (inString) {
      if (c == '\\') {
        ++i;
      } else if (c == '"') {
        inString = false;
      }
    } else if (c == '"') {
      inString = true;
    } else if ((c == '[' || c == '{') && --n == 0) {
      return i;
    }
  }
  return text.size();
}

}  // namespace

JsonError::JsonError(int line, int column, std::string detail)
    : std::runtime_error(Compose(line, column, std::string(), detail)),
      line(line),
      column(column),
      detail(std::move(detail)) {}

JsonError::JsonError(std::string keyPath, std::string detail)
    : std::runtime_error(Compose(0, 0, keyPath, detail)), keyPath(std::move(keyPath)), detail(std::move(detail)) {}

JsonError JsonError::InField(std::string_view key) const {
  return JsonError(JoinPath(std::string(key), keyPath), detail);
}

JsonError JsonError::AtIndex(std::size_t index) const {
  return JsonError(JoinPath("[" + std::to_string(index) + "]", keyPath), detail);
}

Json ParseJson(const std::string& text) {
  Json root;
  DomBuilder builder(root);
  if (!Json::sax_parse(text, &builder)) {
    int line = 0;
    int column = 0;
    if (builder.tooDeepContainer > 0) {
      LineAndColumn(text, NthOpening(text, builder.tooDeepContainer) + 1, line, column);
      throw JsonError(line, column, "nested deeper than " + std::to_string(MAX_JSON_DEPTH) + " arrays and objects");
    }
    LineAndColumn(text, builder.errorPosition, line, column);
    throw JsonError(line, column, builder.errorMessage.empty() ? "not valid JSON" : builder.errorMessage);
  }
  // nlohmann takes a NUL byte between tokens for the end of the text; whatever follows it is no JSON.
  const auto nul = text.find('\0');
  if (nul != std::string::npos) {
    int line = 0;
    int column = 0;
    LineAndColumn(text, nul + 1, line, column);
    throw JsonError(line, column, "syntax error - unexpected NUL character; expected end of input");
  }
  return root;
}

std::string DescribeJsonType(const Json& value) {
  switch (value.type()) {
    case Json::value_t::null:
      return "null";
    case Json::value_t::boolean:
      return "a boolean";
    case Json::value_t::number_integer:
    case Json::value_t::number_unsigned:
      return "an integer";
    case Json::value_t::number_float:
      return "a number";
    case Json::value_t::string:
      return "a string";
    case Json::value_t::object:
      return "an object";
    case Json::value_t::array:
      return "an array";
    case Json::value_t::binary:
      return "binary data";
    case Json::value_t::discarded:
      break;
  }
  return "nothing";
}

void ReadValue(const Json& value, int32_t& out) {
  constexpr auto low = std::numeric_limits<int32_t>::min();
  constexpr auto high = std::numeric_limits<int32_t>::max();
  const auto outOfRange = [](const std::string& written) {
    return JsonError(std::string(), "expected a 32-bit integer, found " + written + ", which is out of range");
  };
  if (value.is_number_unsigned()) {
    const auto number = value.get<Json::number_unsigned_t>();
    if (number > static_cast<Json::number_unsigned_t>(high)) {
      throw outOfRange(std::to_string(number));
    }
    out = static_cast<int32_t>(number);
  } else if (value.is_number_integer()) {
    const auto number = value.get<Json::number_integer_t>();
    if (number < low || number > high) {
      throw outOfRange(std::to_string(number));
    }
    out = static_cast<int32_t>(number);
  } else if (value.is_number_float()) {
    // 7.0 and 7e0 are integers written another way; 7.5 is not.
    const auto number = value.get<Json::number_float_t>();
    if (std::trunc(number) != number) {
      throw JsonError(std::string(), "expected an integer, found " + FormatNumber(number) + ", which has a fraction");
    }
    if (number < low || number > high) {
      throw outOfRange(FormatNumber(number));
    }
    out = static_cast<int32_t>(number);
  } else {
    throw JsonError(std::string(), "expected an integer, found " + DescribeJsonType(value));
  }
}

void ReadValue(const Json& value, bool& out) {
  if (!value.is_boolean()) {
    throw JsonError(std::string(), "expected true or false, found " + DescribeJsonType(value));
  }
  out = value.get<bool>();
}

void ReadValue(const Json& value, float& out) {
  if (!value.is_number()) {
    throw JsonError(std::string(), "expected a number, found " + DescribeJsonType(value));
  }
  const auto number = value.get<double>();
  if (!std::isfinite(number) || std::fabs(number) > FLT_MAX) {
    throw JsonError(std::string(),
                    "expected a 32-bit float, found " + FormatNumber(number) + ", which is out of range");
  }
  out = static_cast<float>(number);
}

void ReadValue(const Json& value, std::string& out) {
  if (!value.is_string()) {
    throw JsonError(std::string(), "expected a string, found " + DescribeJsonType(value));
  }
  out = value.get<std::string>();
}

Json ToJson(float value) {
  if (!std::isfinite(value)) {
    return Json(nullptr);
  }
  // Through the shortest text that reads back as the same float, so that 0.05f is written 0.05 and
  // not 0.05000000074505806; nine digits always suffice.
  char buffer[32];
  for (int digits = 1; digits <= 9; ++digits) {
    std::snprintf(buffer, sizeof buffer, "%.*g", digits, static_cast<double>(value));
    if (std::strtof(buffer, nullptr) == value) {
      break;
    }
  }
  return Json(std::strtod(buffer, nullptr));
}

std::string WriteJson(const Json& value, int indent) {
  return value.dump(indent, ' ', false, Json::error_handler_t::replace);
}

}  // namespace platform
