/*
 * Turns a script's text into a list of steps without running any of them. Script::Parse takes the
 * text line by line, Tokenize splits a line into words, and ParseStep draws those words in order
 * from a LineReader to fill one Step. The helpers throw std::invalid_argument with no position,
 * and Script::Parse adds the script's name and the line number as it turns that into a
 * ScriptError.
 */
#include "app/Script.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <sstream>

#include "app/ScriptError.h"
#include "platform/Excerpt.h"

namespace app {

namespace {

// The largest count, index or wait in frames. It has seven digits, which the length test in Whole
// relies on.
constexpr long kMaxCount = 1000000;

// The one meaning of blank for skipping lines, splitting words and finding the rest of a line.
bool IsBlank(char c) { return c == ' ' || c == '\t' || c == '\v' || c == '\f' || c == '\r'; }

// Returns the line's size when only blanks are left, which callers test for.
std::size_t SkipBlanks(const std::string& line, std::size_t from) {
  while (from < line.size() && IsBlank(line[from])) ++from;
  return from;
}

std::string Quote(const std::string& text) { return platform::Excerpt::Quote(text); }

// One word of a line. `text` is already decoded, so its length can differ from what was written;
// `end` therefore keeps the position in the raw line for LineReader::Rest.
struct Token {
  std::string text;
  // Keeps a quoted "5" from being read as a number, so that it can name an object.
  bool quoted = false;
  std::size_t end = 0;  // where the token ends in its line
};

struct Orientation {
  const char* word;
  platform::ScreenOrientation value;
};
constexpr Orientation kOrientations[] = {
    {"portrait", platform::ScreenOrientation::PORTRAIT},
    {"portrait-upside-down", platform::ScreenOrientation::PORTRAIT_UPSIDE_DOWN},
    {"landscape-left", platform::ScreenOrientation::LANDSCAPE_LEFT},
    {"landscape-right", platform::ScreenOrientation::LANDSCAPE_RIGHT},
};

// Splits a line into words; a word in double quotes is a JSON string and may hold spaces.
std::vector<Token> Tokenize(const std::string& line) {
  std::vector<Token> tokens;
  std::size_t i = 0;
  while (true) {
    i = SkipBlanks(line, i);
    if (i >= line.size()) break;
    Token token;
    // A quote opens a string only at the start of a word; inside a word it is an ordinary
    // character.
    if (line[i] == '"') {
      std::size_t close = i + 1;
      while (close < line.size() && line[close] != '"') close += line[close] == '\\' ? 2 : 1;
      // A backslash skips two characters, so in "a\"b" the inner quote does not close the word.
      // That jump can pass the end of the line, hence >= and not ==.
      if (close >= line.size()) throw std::invalid_argument("a quoted word has no closing quote");
      try {
        // The piece keeps both of its quotes, because the parser needs a complete JSON string.
        token.text = platform::ParseJson(line.substr(i, close + 1 - i)).get<std::string>();
      } catch (const platform::JsonError& error) {
        throw std::invalid_argument("a quoted word is not a valid JSON string: " + error.detail);
      }
      token.quoted = true;
      i = close + 1;
    } else {
      const std::size_t start = i;
      while (i < line.size() && !IsBlank(line[i])) ++i;
      token.text = line.substr(start, i - start);
    }
    token.end = i;
    tokens.push_back(std::move(token));
  }
  return tokens;
}

// Accepts a token only when all of it is one finite number, and leaves `out` alone otherwise:
// "12px" stops at the p, "1e50" is out of range for a float, and "nan" is not finite.
bool ReadNumber(const Token& token, float& out) {
  if (token.quoted || token.text.empty()) return false;
  char* end = nullptr;
  // Cleared first, because strtof sets errno on failure but does not reset it on success.
  errno = 0;
  const float value = std::strtof(token.text.c_str(), &end);
  if (errno == ERANGE || *end != '\0' || !std::isfinite(value)) return false;
  out = value;
  return true;
}

// The words of one line after its command, taken from the front.
class LineReader {
 public:
  // `line` is held by reference, so the text must outlive the reader.
  LineReader(const std::string& text, std::vector<Token> words) : line(text), tokens(std::move(words)) {}

  // Needs at least one token. Script::Parse skips blank lines and `queue` checks for a further
  // word, so ParseStep is not called without one.
  const std::string& Command() const { return tokens.front().text; }
  bool AtEnd() const { return next >= tokens.size(); }

  // `what` completes the error message when the words have run out.
  const Token& Word(const char* what) {
    if (AtEnd()) throw std::invalid_argument(Command() + " needs " + what);
    return tokens[next++];
  }
  float Number(const char* what) {
    const Token& token = Word(what);
    float value = 0.0f;
    if (!ReadNumber(token, value))
      throw std::invalid_argument(Command() + " needs " + what + ", not " + Quote(token.text));
    return value;
  }
  int Count(const char* what) { return Whole(what, 1); }
  int Index(const char* what) { return Whole(what, 0); }
  int Whole(const char* what, long minimum) {
    const Token& token = Word(what);
    const std::string& text = token.text;
    // Digits only, so "-1", "+5" and "1.0" are refused. Seven characters at most keep strtol from
    // overflowing, yet 1000001 also fits in seven, so the range is tested as well.
    const bool digits =
        !token.quoted && !text.empty() && text.size() <= 7 && text.find_first_not_of("0123456789") == std::string::npos;
    const long value = digits ? std::strtol(text.c_str(), nullptr, 10) : 0;
    if (!digits || value < minimum || value > kMaxCount)
      throw std::invalid_argument(Command() + " needs " + what + " from " + std::to_string(minimum) + " to " +
                                  std::to_string(kMaxCount) + ", not " + Quote(text));
    return static_cast<int>(value);
  }
  // The default stands in only for a missing word; a word that is not a count still throws.
  int OptionalCount(const char* what, int otherwise) { return AtEnd() ? otherwise : Count(what); }
  // Two numbers are a screen point, `tile C R` a board tile; any other word is an object path.
  Script::Target Target() {
    Script::Target target;
    if (AtEnd()) throw std::invalid_argument(Command() + " needs a screen point X Y, tile C R or an object path");
    target.given = true;
    float x = 0.0f;
    float y = 0.0f;
    if (tokens[next].text == "tile") {
      ++next;
      target.isTile = true;
      target.column = Index("a tile's column C");
      target.row = Index("a tile's row R");
      target.path = "tile " + std::to_string(target.column) + " " + std::to_string(target.row);
    } else if (next + 1 < tokens.size() && ReadNumber(tokens[next], x) && ReadNumber(tokens[next + 1], y)) {
      target.isPoint = true;
      target.point = {x, y};
      next += 2;
    } else {
      target.path = Word("an object path").text;
    }
    return target;
  }
  // Everything after the words read so far, as written.
  std::string Rest() {
    // Cut from the raw line and not joined from tokens, so quotes and inner spaces survive for the
    // second parse that `queue` and `expect` make.
    const std::size_t from = next == 0 ? 0 : tokens[next - 1].end;
    // Marks every word as read, so that End accepts the line.
    next = tokens.size();
    const std::size_t start = SkipBlanks(line, from);
    std::size_t end = line.size();
    while (end > start && IsBlank(line[end - 1])) --end;
    return line.substr(start, end - start);
  }
  // Makes a surplus word an error, so that a mistyped line is not half obeyed.
  void End() {
    if (!AtEnd()) throw std::invalid_argument(Command() + " takes no more than this: " + Quote(tokens[next].text));
  }

 private:
  const std::string& line;
  std::vector<Token> tokens;
  // Starts after the command word.
  std::size_t next = 1;
};

Script::Step ParseStep(const std::string& line, float frameTime) {
  LineReader words(line, Tokenize(line));
  const std::string& command = words.Command();
  Script::Step step;
  if (command == "screen") {
    step.op = Script::Op::SCREEN;
    // Braces evaluate their items from left to right, so the width is read before the height;
    // function arguments would not promise that order.
    step.size = {static_cast<float>(words.Count("a width")), static_cast<float>(words.Count("a height"))};
  } else if (command == "safe-area") {
    step.op = Script::Op::SAFE_AREA;
    step.rect.x = words.Number("X");
    step.rect.y = words.Number("Y");
    step.rect.width = words.Number("a width");
    step.rect.height = words.Number("a height");
  } else if (command == "orientation") {
    step.op = Script::Op::ORIENTATION;
    const std::string word = words.Word("portrait, portrait-upside-down, landscape-left or landscape-right").text;
    bool known = false;
    for (const Orientation& orientation : kOrientations)
      if (word == orientation.word) {
        step.orientation = orientation.value;
        known = true;
      }
    if (!known) throw std::invalid_argument("unknown orientation " + Quote(word));
  } else if (command == "mobile") {
    step.op = Script::Op::MOBILE;
    const std::string word = words.Word("yes or no").text;
    if (word != "yes" && word != "no") throw std::invalid_argument("mobile needs yes or no, not " + Quote(word));
    step.flag = word == "yes";
  } else if (command == "focus") {
    step.op = Script::Op::FOCUS;
    const std::string word = words.Word("lost or gained").text;
    if (word != "lost" && word != "gained")
      throw std::invalid_argument("focus needs lost or gained, not " + Quote(word));
    step.flag = word == "gained";
  } else if (command == "step") {
    step.op = Script::Op::STEP;
    step.frames = words.OptionalCount("a number of frames", 1);
  } else if (command == "wait") {
    step.op = Script::Op::WAIT;
    const float seconds = words.Number("a number of seconds");
    if (seconds <= 0.0f) throw std::invalid_argument("wait needs a positive number of seconds");
    // A little slack, so that 1.5 s of 1/60 s frames is 90 frames and not 91.
    const double frames = std::ceil(static_cast<double>(seconds) / frameTime - 1e-3);
    // Tested while still a double, because converting a value too large for int is undefined.
    if (frames > kMaxCount) throw std::invalid_argument("wait is longer than " + std::to_string(kMaxCount) + " frames");
    // A tiny wait still takes a frame: 0.00001 s at 1/60 s is 0.0006 frames, which the slack
    // brings below zero and ceil to 0.
    step.frames = static_cast<int>(std::max(1.0, frames));
  } else if (command == "queue") {
    if (words.AtEnd()) throw std::invalid_argument("queue takes down, move or up");
    const std::string rest = words.Rest();
    // The rest is parsed as a line of its own, which also checks its surplus words. The result
    // replaces the whole step, so `queued` must be set afterwards.
    step = ParseStep(rest, frameTime);
    if (step.op != Script::Op::DOWN && step.op != Script::Op::MOVE && step.op != Script::Op::UP)
      throw std::invalid_argument("queue takes down, move or up, not " + Quote(rest));
    step.queued = true;
  } else if (command == "down" || command == "click") {
    step.op = command == "down" ? Script::Op::DOWN : Script::Op::CLICK;
    step.target = words.Target();
  } else if (command == "move") {
    step.op = Script::Op::MOVE;
    step.target = words.Target();
    step.frames = words.OptionalCount("a number of frames", 1);
  } else if (command == "up") {
    step.op = Script::Op::UP;
    // A bare `up` is allowed and leaves the target as a new Step has it.
    if (!words.AtEnd()) step.target = words.Target();
  } else if (command == "drag") {
    step.op = Script::Op::DRAG;
    step.target = words.Target();
    step.offset.x = words.Number("a distance DX in pixels");
    step.offset.y = words.Number("a distance DY in pixels");
    step.frames = words.OptionalCount("a number of frames", Script::DEFAULT_DRAG_FRAMES);
  } else if (command == "call") {
    step.op = Script::Op::CALL;
    // `call` takes only an object path, so it reads a plain word and sets `given` itself, as
    // Target would have done.
    step.target.given = true;
    step.target.path = words.Word("an object path").text;
    step.operation = words.Word("an operation name").text;
  } else if (command == "dump") {
    step.op = Script::Op::DUMP;
  } else if (command == "expect") {
    step.op = Script::Op::EXPECT;
    step.pointer = words.Word("a JSON pointer and a value").text;
    // The empty pointer stands for the whole document and has to be written as "", since an
    // unquoted word is never empty.
    if (!step.pointer.empty() && step.pointer.front() != '/')
      throw std::invalid_argument(Quote(step.pointer) + " is not a JSON pointer: it must be empty or start with /");
    try {
      // Built only to see whether it throws, so that a bad escape is reported with its line before
      // the script plays.
      platform::Json::json_pointer check(step.pointer);
    } catch (const platform::Json::exception&) {
      throw std::invalid_argument(Quote(step.pointer) + " is not a JSON pointer (write ~0 for ~ and ~1 for /)");
    }
    // The value may hold spaces, as in {"a": 1}, and a string must keep its quotes to be JSON, so
    // a single decoded word would not do.
    const std::string value = words.Rest();
    if (value.empty()) throw std::invalid_argument("expect needs a value after the pointer");
    try {
      step.value = platform::ParseJson(value);
    } catch (const platform::JsonError& error) {
      throw std::invalid_argument("the expected value is not JSON: " + error.detail);
    }
  } else if (command == "level") {
    step.op = Script::Op::LEVEL;
    step.number = words.Count("a story level number");
    // Zero is a valid amount, while the level number before it starts at 1.
    if (!words.AtEnd()) step.redGold = words.Index("an amount of red gold");
  } else if (command == "collect") {
    step.op = Script::Op::COLLECT;
    step.number = words.Index("an amount of blue gold");
  } else if (command == "blacksmith") {
    step.op = Script::Op::BLACKSMITH;
  } else if (command == "link") {
    step.op = Script::Op::LINK;
    // The link travels in `operation`, the field `call` uses for its operation's name.
    step.operation = words.Word("a link or a share code").text;
  } else if (command == "date") {
    step.op = Script::Op::DATE;
    const Token& word = words.Word("a day YYYY-MM-DD");
    step.date = platform::CalendarDate::Parse(word.text);
    // A quoted day is refused even when it parses.
    if (!step.date || word.quoted)
      throw std::invalid_argument("date needs a day written YYYY-MM-DD, such as 2027-01-02, not " + Quote(word.text));
  } else {
    throw std::invalid_argument("unknown command " + Quote(command));
  }
  // Runs for every command, so each branch above must take all the words it allows.
  words.End();
  return step;
}

}  // namespace

Script Script::Parse(const std::string& text, const std::string& name, float frameTime) {
  Script script;
  script.name = name;
  std::istringstream lines(text);
  std::string line;
  int number = 0;
  while (std::getline(lines, line)) {
    // Counts skipped lines too, so that errors give the line's place in the text.
    ++number;
    const std::size_t first = SkipBlanks(line, 0);
    // The '\r' of a Windows line ending counts as blank, so such empty lines are skipped too. A
    // '#' starts a comment only as the first character after the blanks; later it is part of a
    // word, as in the path "name#2".
    if (first == line.size() || line[first] == '#') continue;
    try {
      Step step = ParseStep(line, frameTime);
      step.line = number;
      script.steps.push_back(std::move(step));
    } catch (const std::invalid_argument& error) {
      throw ScriptError(name, number, error.what());
    }
  }
  return script;
}

}  // namespace app
