/*
 * Turns the program's arguments into one CommandLine value or a UsageError. A single pass over the
 * words fills the fields and notes which options were given; the rules on which options go
 * together are checked only after the pass, so options may stand before or after the mode word.
 * Without a mode word the result is the window, or the headless run when --headless and --frames
 * come together.
 */
#include "app/CommandLine.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

#include "platform/Excerpt.h"

namespace app {

namespace {

// Also keeps both sides well within int for the casts in ParseSize.
constexpr std::uint64_t kMaxPictureSide = 8192;

// Digits are checked first because strtoull would accept leading spaces and signs, turn "-1" into
// a huge number and ignore trailing letters. It reports overflow only through errno, so errno is
// cleared before the call; when max is the largest 64-bit number, as for --seed, that is the sole
// sign of overflow. With max 1000, "1000" passes and "1001" is refused.
std::uint64_t ParseUnsigned(const std::string& option, const std::string& text, std::uint64_t max) {
  const bool digitsOnly = !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
  errno = 0;
  const unsigned long long value = digitsOnly ? std::strtoull(text.c_str(), nullptr, 10) : 0;
  if (!digitsOnly || errno == ERANGE || value > max)
    throw UsageError(option + " needs a whole number from 0 to " + std::to_string(max) + ", not " +
                     platform::Excerpt::Quote(text));
  return value;
}

// "WxH", each from 1 to 8192 pixels.
void ParseSize(const std::string& option, const std::string& text, int& width, int& height) {
  // Splits at the first 'x', so "1280x720x2" leaves "720x2" as the height, which fails the digit
  // check.
  const std::size_t x = text.find('x');
  const std::string wrong =
      option + " needs WIDTHxHEIGHT in pixels, such as 1280x720, not " + platform::Excerpt::Quote(text);
  if (x == std::string::npos) throw UsageError(wrong);
  try {
    width = static_cast<int>(ParseUnsigned(option, text.substr(0, x), kMaxPictureSide));
    height = static_cast<int>(ParseUnsigned(option, text.substr(x + 1), kMaxPictureSide));
  } catch (const UsageError&) {
    // Replaces the message about one side with one that quotes the whole size.
    throw UsageError(wrong);
  }
  // ParseUnsigned lets 0 through, but a size of 0 stands for the mode's default, so it can't be
  // asked for.
  if (width == 0 || height == 0) throw UsageError(wrong);
}

}  // namespace

// Walks the words by index, since an option or mode word also consumes the words after it. The
// first wrong word throws, and the checks below the loop rely on the flags set here.
CommandLine CommandLine::Parse(const std::vector<std::string>& args) {
  CommandLine result;
  // Separate flags are needed where the field's value can't tell "given" from "default": --frames
  // 0 is a valid request, yet frames is 0 when nothing was said.
  bool headless = false;
  bool framesGiven = false;
  bool dataDirGiven = false;
  bool maxSecondsGiven = false;
  bool sizeGiven = false;
  bool saveGiven = false;
  bool reportGiven = false;
  bool assetsGiven = false;
  std::string modeWord;  // the word that chose a mode, such as "run"

  for (std::size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    // Moves i onto the value, so the loop goes on behind it, while arg still refers to the option
    // for messages. The next word is taken whatever it looks like: "--data-dir --seed" names a
    // folder "--seed".
    auto value = [&]() -> const std::string& {
      if (i + 1 >= args.size()) throw UsageError(arg + " needs a value");
      return args[++i];
    };
    auto once = [&](bool& given) {
      if (given) throw UsageError(arg + " is given twice");
      given = true;
    };
    // Mode words come with their operand, e.g. "run SCRIPT".
    auto chooseMode = [&](Mode mode, const char* operand) -> const std::string& {
      // One mode per command line: in "run a battle b" the word "battle" is refused because "run"
      // came first.
      if (!modeWord.empty())
        throw UsageError(platform::Excerpt::Quote(arg) + " cannot follow " + platform::Excerpt::Quote(modeWord));
      if (i + 1 >= args.size()) throw UsageError(arg + " needs " + operand);
      modeWord = arg;
      result.mode = mode;
      return args[++i];
    };
    // Returns at once, skipping the remaining words and the combination checks, so "--frames 5
    // --help" shows the help. A wrong word before it still throws.
    if (arg == "--help" || arg == "-h") {
      result.mode = Mode::HELP;
      return result;
    } else if (arg == "run") {
      result.script = chooseMode(Mode::RUN, "a SCRIPT");
      if (result.script.empty()) throw UsageError("run needs a SCRIPT");
    } else if (arg == "battle") {
      result.battleLevel = chooseMode(Mode::BATTLE, "LEVEL.json and ARMY.json");
      if (i + 1 >= args.size()) throw UsageError("battle needs LEVEL.json and ARMY.json");
      // chooseMode left i on the level, so the army is the word after it.
      result.battleArmy = args[++i];
    } else if (arg == "solve") {
      result.solveLevel = chooseMode(Mode::SOLVE, "a LEVEL.json");
      if (result.solveLevel.empty()) throw UsageError("solve needs a LEVEL.json");
    } else if (arg == "validate-levels") {
      // Repeats chooseMode's check because this mode has no operand to consume.
      if (!modeWord.empty())
        throw UsageError(platform::Excerpt::Quote(arg) + " cannot follow " + platform::Excerpt::Quote(modeWord));
      modeWord = arg;
      result.mode = Mode::VALIDATE_LEVELS;
    } else if (arg == "--save") {
      once(saveGiven);
      result.saveFile = value();
      if (result.saveFile.empty()) throw UsageError("--save needs a SAVE.json");
    } else if (arg == "--jobs" || arg == "--budget") {
      // Here 0 means "not given", which is why a 0 from the user is refused and a nonzero field
      // reveals a repeated option.
      int& field = arg == "--jobs" ? result.jobs : result.budget;
      if (field != 0) throw UsageError(arg + " is given twice");
      field = static_cast<int>(ParseUnsigned(arg, value(), arg == "--budget" ? 10'000'000 : 1000));
      if (field == 0) throw UsageError(arg + " needs at least 1");
    } else if (arg == "--random-levels") {
      // Tests whether a number is present, not its value, so 0 is accepted and still counts as
      // given.
      if (result.randomLevels) throw UsageError(arg + " is given twice");
      result.randomLevels = static_cast<int>(ParseUnsigned(arg, value(), 1000));
    } else if (arg == "--search") {
      result.search = true;
    } else if (arg == "--gates") {
      result.gates = true;
    } else if (arg == "--report") {
      once(reportGiven);
      result.reportPath = value();
      if (result.reportPath.empty()) throw UsageError("--report needs a FILE.md");
    } else if (arg == "--assets") {
      once(assetsGiven);
      result.assetsDir = value();
      if (result.assetsDir.empty()) throw UsageError("--assets needs a folder");
    } else if (arg == "shot") {
      result.shotPath = chooseMode(Mode::SHOT, "an OUT.png");
      if (result.shotPath.empty()) throw UsageError("shot needs an OUT.png");
    } else if (arg == "--size") {
      once(sizeGiven);
      ParseSize(arg, value(), result.shotWidth, result.shotHeight);
    } else if (result.mode == Mode::SHOT && result.script.empty() && !arg.empty() && arg[0] != '-') {
      // A bare word after "shot" and its picture is the script. Only the first is taken; a second
      // finds script filled and ends as an unknown argument. Mode words are matched earlier, so a
      // script can't be called plain "battle" here.
      result.script = arg;
    } else if (arg == "--max-seconds") {
      once(maxSecondsGiven);
      // At most one day, 86400 seconds.
      result.maxSeconds = static_cast<float>(ParseUnsigned(arg, value(), 24 * 60 * 60));
      if (result.maxSeconds <= 0.0f) throw UsageError("--max-seconds needs at least 1");
    } else if (arg == "--headless") {
      headless = true;
    } else if (arg == "--frames") {
      once(framesGiven);
      // The limit keeps the cast to int from overflowing.
      result.frames = static_cast<int>(ParseUnsigned(arg, value(), std::numeric_limits<int>::max()));
    } else if (arg == "--data-dir") {
      once(dataDirGiven);
      result.dataDir = value();
      if (result.dataDir.empty()) throw UsageError("--data-dir needs a folder");
    } else if (arg == "--seed") {
      if (result.seed) throw UsageError("--seed is given twice");
      // An optional, so that 0 is a seed like any other number.
      result.seed = ParseUnsigned(arg, value(), std::numeric_limits<std::uint64_t>::max());
    } else {
      throw UsageError("unknown argument " + platform::Excerpt::Quote(arg));
    }
  }
  // Of the modes chosen by a word, shot alone takes --frames, and none takes --headless.
  if (!modeWord.empty() && (headless || (framesGiven && result.mode != Mode::SHOT)))
    throw UsageError(modeWord + " does not take " + (headless ? "--headless" : "--frames"));
  if (sizeGiven && result.mode != Mode::SHOT) throw UsageError("--size needs shot");
  if (maxSecondsGiven && result.mode != Mode::BATTLE) throw UsageError("--max-seconds needs battle");
  const bool searches = result.mode == Mode::SOLVE || result.mode == Mode::VALIDATE_LEVELS;
  // Nonzero means given, as the loop refuses 0 for both.
  if (!searches && (result.jobs || result.budget))
    throw UsageError("--jobs and --budget need solve or validate-levels");
  if (saveGiven && result.mode != Mode::SOLVE) throw UsageError("--save needs solve");
  if ((result.search || result.gates || reportGiven || assetsGiven) && result.mode != Mode::VALIDATE_LEVELS)
    throw UsageError("--search, --gates, --report and --assets need validate-levels");
  // Even "--random-levels 0" needs --search, because presence is what counts.
  if (result.randomLevels && !result.search) throw UsageError("--random-levels needs validate-levels --search");
  // Leaves before the rules below, which would demand --headless for shot's --frames.
  if (result.mode == Mode::SHOT) {
    if (framesGiven && !result.script.empty()) throw UsageError("shot takes --frames or a SCRIPT, not both");
    if (!framesGiven) result.frames = 1;
    return result;
  }
  if (framesGiven && !headless) throw UsageError("--frames needs --headless");
  if (headless && !framesGiven) throw UsageError("--headless needs --frames N");
  // A mode word together with --headless has already thrown, so this replaces only the default
  // WINDOW.
  if (headless) result.mode = Mode::HEADLESS;
  return result;
}

// The defaults and limits in this text are typed by hand, such as 300 seconds for
// DEFAULT_MAX_SECONDS and the single frame Parse sets for shot. Change them together.
std::string CommandLine::Usage() {
  return "Usage:\n"
         "  elvenguard [--data-dir DIR] [--seed S]\n"
         "      play the game\n"
         "  elvenguard --headless --frames N [--data-dir DIR] [--seed S]\n"
         "      build the scene without a window, run N frames of 1/60 s and exit\n"
         "  elvenguard run SCRIPT [--data-dir DIR] [--seed S]\n"
         "      play a script headless and print the states it dumps (docs/scripting.md);\n"
         "      exits 1 when an expectation fails and 2 when the script is malformed\n"
         "  elvenguard battle LEVEL.json ARMY.json [--max-seconds T] [--data-dir DIR] [--seed S]\n"
         "      fight one battle headless: the level text, and the player's army as a JSON array of\n"
         "      {\"unitType\": n, \"column\": c, \"row\": r} on free ally tiles; prints the outcome as\n"
         "      one JSON line; gives up after T seconds of game time (default 300); the army carries\n"
         "      the upgrades of the save file, which the battle never changes; it runs the window's\n"
         "      frames of 1/60 s, so the window plays the same army to the same end\n"
         "  elvenguard solve LEVEL.json [--save SAVE.json] [--jobs J] [--budget N] [--seed S]\n"
         "      search armies that fit the level's red gold in real headless battles and print the best\n"
         "      and the cheapest found as army file lines with their results; J worker threads\n"
         "      (default one per core), N battles at most (default 3000); --save fights with that save's\n"
         "      upgrades; the seed orders the search, never a battle\n"
         "  elvenguard validate-levels [--search] [--gates] [--report FILE.md] [--assets DIR] [--jobs J]\n"
         "                             [--budget N] [--random-levels R]\n"
         "      re-fight the proof of every story level, fight the enemy-blind recipes and the random\n"
         "      armies of a new and a steady player on each, and print the designer's report; exits 1\n"
         "      when a proof is missing or no longer wins; --gates also exits 1 with a line for each\n"
         "      gate the levels break (docs/levels.md); --search solves every level afresh and rewrites\n"
         "      its proof, and solves R random levels (default 24) for the share it wins; DIR is the\n"
         "      assets folder to read and write (units.json, levels/story, levels/proofs,\n"
         "      levels/recipes.json; default the shipped one); the report replaces the part of FILE.md\n"
         "      between the lines <!-- report --> and <!-- /report -->, or the whole file when it has\n"
         "      none, and the chart of the players' curves goes to images/level-curves.svg beside it\n"
         "  elvenguard shot OUT.png [--frames N | SCRIPT] [--size WxH] [--data-dir DIR] [--seed S]\n"
         "      render one picture offscreen, with no display needed, and write it as a PNG file:\n"
         "      what the window shows after N frames (default 1) at 720x1280, or after playing the\n"
         "      script as 'run' does, at the script's screen size (the headless phone unless --size)\n"
         "  elvenguard --help\n"
         "      show this text\n"
         "\n"
         "Options:\n"
         "  --data-dir DIR  keep the save file in DIR instead of the default data folder\n"
         "  --seed S        seed of the random numbers (random levels, coins' flights), for runs that\n"
         "                  repeat exactly; a battle's own course never depends on it\n";
}

}  // namespace app
