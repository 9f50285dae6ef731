/*
 * Parses .non text into a puzzle in two passes. The first walks the lines and only collects sizes,
 * raw clue lines, declared colours and the goal string. The second, run once the whole text is
 * known, turns colour letters into palette indices, decides whether the goal is kept or has to
 * supply missing clues, and hands a draft to BuildFromDraft. The line index i_ is shared: handlers
 * that read several lines advance it themselves and stop on the last one they used.
 */
#include "io/NonFormat.h"

#include <algorithm>
#include <cctype>

#include "io/ClueToken.h"
#include "io/ColorNames.h"
#include "io/FallbackColors.h"
#include "io/PuzzleDraft.h"
#include "io/TextLines.h"

namespace {

// A clue line before its colours are known; letters stay unresolved because a color statement may
// stand below the blocks.
struct RawLine {
  std::vector<BlockToken> Blocks;
  int FileLine = 0;
};

// Good for one Read(), as the collected fields are not reset between runs.
class NonParser {
 public:
  explicit NonParser(const Bytes& bytes) : lines_(SplitLines(bytes)) {}

  ReadResult<LoadedPuzzle> Read() {
    for (i_ = 0; i_ < lines_.size(); ++i_)
      if (auto e = Statement()) return *e;
    if (!height_) return RefuseAtLine(LastLine(), "не задано число строк рисунка (height)");
    if (!width_) return RefuseAtLine(LastLine(), "не задано число столбцов рисунка (width)");
    PaletteBuilder palette;
    // Must precede any key lookup: a new PaletteBuilder files the background under the empty key,
    // which here means the default block colour, so blocks without a letter would otherwise
    // resolve to index 0 and be refused.
    palette.SetBackground("0", background_);
    for (const auto& [key, value] : declared_) palette.Declare(key, value);
    PuzzleDraft draft;
    if (auto e = Resolve(rows_, palette, draft.Rows, draft.RowLines)) return *e;
    if (auto e = Resolve(cols_, palette, draft.Cols, draft.ColLines)) return *e;
    // The goal is essential only when a clue block is absent; otherwise a goal that fails to parse
    // is dropped without an error.
    const bool needGoal = !rows_ || !cols_;
    if (goal_) {
      // A goal that is not needed must not add colours the clues do not use.
      PaletteBuilder goalPalette = palette;
      auto goal = GoalPicture(goalPalette);
      // The trial palette starts as a copy and can only grow, so equal sizes mean the goal brought
      // no new colour.
      if (goal.ok() && (needGoal || goalPalette.Palette().size() == palette.Palette().size())) {
        draft.Goal = goal.value();
        palette = goalPalette;
      } else if (needGoal) {
        return goal.error();
      }
    }
    if (needGoal) {
      if (!draft.Goal)
        return RefuseAtLine(LastLine(), rows_ ? "нет блока columns и решения goal"
                                              : "нет блока rows и решения goal");
      // Derived lines have no file line numbers, so RowLines or ColLines stays empty and later
      // messages omit the line.
      if (!rows_) draft.Rows = CluesOfRows(*draft.Goal);
      if (!cols_) draft.Cols = CluesOfCols(*draft.Goal);
    }
    draft.Palette = palette.Palette();
    return BuildFromDraft(draft);
  }

 private:
  int LineNo() const { return static_cast<int>(i_) + 1; }
  int LastLine() const { return static_cast<int>(lines_.size()) + 1; }

  std::optional<ReadError> Statement() {
    const std::string_view line = Trim(lines_[i_]);
    if (line.empty()) return std::nullopt;
    size_t keyEnd = 0;
    while (keyEnd < line.size() && !IsBlank(line[keyEnd])) ++keyEnd;
    std::string key(line.substr(0, keyEnd));
    for (char& ch : key) ch = static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
    const std::string_view rest = Trim(line.substr(keyEnd));
    // The word columns or rows is a size when a value follows and opens a clue block when it
    // stands alone; keys are compared in lower case.
    if (key == "width" || (key == "columns" && !rest.empty()))
      return Count(rest, "столбцов", width_);
    if (key == "height" || (key == "rows" && !rest.empty())) return Count(rest, "строк", height_);
    if (key == "rows") return Block("rows", height_, "height", rows_);
    if (key == "columns") return Block("columns", width_, "width", cols_);
    if (key == "color") return Color(rest);
    if (key == "goal") return Goal(rest);
    return std::nullopt;  // title, by, copyright and anything unknown
  }

  std::optional<ReadError> Count(std::string_view rest, const std::string& what,
                                 std::optional<int>& count) {
    const auto tokens = Tokens(rest);
    const auto number = tokens.empty() ? std::nullopt : ParseDecimal(tokens[0]);
    if (!number)
      return RefuseAtLine(LineNo(), "число " + what + " " + Quoted(rest) + " не целое число");
    if (number->Value < 1 || number->Value > kMaxCount)
      return RefuseAtLine(LineNo(), "число " + what + " рисунка " + std::string(tokens[0]) +
                                        ", а допустимо от 1 до 127");
    count = static_cast<int>(number->Value);
    return std::nullopt;
  }

  std::optional<ReadError> Block(const char* name, const std::optional<int>& count,
                                 const char* countKey, std::optional<std::vector<RawLine>>& out) {
    if (!count)
      return RefuseAtLine(LineNo(),
                          std::string("блок ") + name + " стоит раньше, чем задан " + countKey);
    if (out) return RefuseAtLine(LineNo(), std::string("блок ") + name + " задан дважды");
    out.emplace();
    for (int n = 0; n < *count; ++n) {
      // A blank line counts as a picture line here, so the block takes exactly count lines
      // whatever they hold.
      ++i_;
      if (i_ >= lines_.size())
        return RefuseAtLine(LineNo(), std::string("файл кончился: в блоке ") + name + " " +
                                          std::to_string(n) + " линий из " +
                                          std::to_string(*count));
      RawLine line;
      line.FileLine = LineNo();
      std::string text(lines_[i_]);
      for (char& ch : text)
        if (ch == ',') ch = ' ';
      const auto tokens = Tokens(text);
      // A lone 0 is a line without clues; a 0 among other blocks is refused below.
      if (!(tokens.size() == 1 && tokens[0] == "0")) {
        for (std::string_view token : tokens) {
          auto block = ParseBlockToken(token);
          if (!block)
            return RefuseAtLine(LineNo(),
                                Quoted(token) + " не блок (число с необязательной буквой цвета)");
          if (block->Number == 0) return RefuseAtLine(LineNo(), "блок длины 0 " + Quoted(token));
          if (line.Blocks.size() == size_t(kMaxCount))
            return RefuseAtLine(LineNo(), "больше 127 блоков в одной линии");
          line.Blocks.push_back(*block);
        }
      }
      out->push_back(line);
    }
    return std::nullopt;
  }

  std::optional<ReadError> Color(std::string_view rest) {
    const auto tokens = Tokens(rest);
    if (tokens.size() < 2) return RefuseAtLine(LineNo(), "ожидалось «color <буква> #rrggbb»");
    const auto value = NamedColor(tokens[1]);
    if (!value) return RefuseAtLine(LineNo(), "неизвестный цвет " + Quoted(tokens[1]));
    const std::string key(tokens[0]);
    // Letter 1 is stored under the empty key, so declaring it recolours blocks written without a
    // letter. A repeated background keeps the last value, while for other letters
    // PaletteBuilder::Declare keeps the first.
    if (key == "0")
      background_ = *value;
    else
      declared_.push_back({key == "1" ? "" : key, *value});
    return std::nullopt;
  }

  std::optional<ReadError> Goal(std::string_view rest) {
    // Taken before i_ advances, so a message about a goal spread over several lines points at its
    // first line.
    goalLine_ = LineNo();
    std::string text(rest);
    if (!text.empty() && text[0] == '"') {
      text.erase(0, 1);
      // A quoted goal may run over several lines.
      while (text.find('"') == std::string::npos && i_ + 1 < lines_.size())
        text += Trim(lines_[++i_]);
      const size_t quote = text.find('"');
      if (quote == std::string::npos)
        return RefuseAtLine(goalLine_, "у решения goal нет закрывающей кавычки");
      text.erase(quote);
    }
    goal_ = text;
    return std::nullopt;
  }

  // The index of a colour letter; a letter without declaration gets the
  // next fallback colour, a rule without letter black.
  int UseKey(PaletteBuilder& palette, const std::string& key) {
    // The early return keeps undeclared_ from advancing for known letters. Both dereferences hold,
    // because the key exists or a fallback is passed.
    if (palette.Has(key)) return *palette.Use(key);
    return *palette.Use(key, key.empty() ? kBlack : FallbackColor(undeclared_++));
  }

  std::optional<ReadError> Resolve(const std::optional<std::vector<RawLine>>& raw,
                                   PaletteBuilder& palette, std::vector<ClueLine>& lines,
                                   std::vector<int>& fileLines) {
    if (!raw) return std::nullopt;
    for (const RawLine& line : *raw) {
      lines.emplace_back();
      fileLines.push_back(line.FileLine);
      for (const BlockToken& block : line.Blocks) {
        const int index = UseKey(palette, block.Color);
        if (index == 0) return RefuseAtLine(line.FileLine, "блок цвета фона");
        // The cap keeps the cast in int range and still exceeds the longest line of 127, so a
        // block of 5000 becomes 1000 and BuildFromDraft refuses it.
        lines.back().push_back({static_cast<int>(std::min<long long>(block.Number, 1000)), index});
      }
    }
    return std::nullopt;
  }

  ReadResult<ByteGrid> GoalPicture(PaletteBuilder& palette) {
    const size_t cells = size_t(*width_) * size_t(*height_);
    if (goal_->size() != cells)
      return RefuseAtLine(goalLine_, "в решении goal " + std::to_string(goal_->size()) +
                                         " знаков, а клеток " + std::to_string(cells));
    ByteGrid picture(*height_, ByteRow(*width_));
    for (size_t k = 0; k < cells; ++k) {
      const char ch = (*goal_)[k];
      const std::string key = ch == '1' ? "" : std::string(1, ch);
      const int index = ch == '0' ? 0 : UseKey(palette, key);
      // Cells run row by row: with width 5, k = 13 lands in row 2, column 3. The cap at 255 stops
      // index 256 from wrapping round to the background.
      picture[k / *width_][k % *width_] = static_cast<std::uint8_t>(std::min(index, 255));
    }
    return picture;
  }

  TextLines lines_;
  size_t i_ = 0;
  std::optional<int> width_, height_;
  std::optional<std::vector<RawLine>> rows_, cols_;
  RgbColor background_ = kWhite;
  std::vector<std::pair<std::string, RgbColor>> declared_;
  std::optional<std::string> goal_;
  int goalLine_ = 0;
  int undeclared_ = 0;
};

}  // namespace

ReadResult<LoadedPuzzle> ParseNon(const Bytes& bytes) { return NonParser(bytes).Read(); }
