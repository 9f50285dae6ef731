/*
 * Reads .g text in one forward pass: skip the preamble, take the colour declarations, then the row
 * block and the column block. Each stage stops on the line that starts the next, so Read() steps
 * over the ":" lines itself. Because declarations come first, block letters are turned into
 * palette indices at once, and the finished lines go to BuildFromDraft for the size checks.
 */
#include "io/OlsakFormat.h"

#include <algorithm>

#include "io/ClueToken.h"
#include "io/ColorNames.h"
#include "io/PuzzleDraft.h"
#include "io/TextLines.h"

namespace {

// The colour letter of blocks written without one.
const std::string kDefaultKey = "1";

class OlsakParser {
 public:
  explicit OlsakParser(const Bytes& bytes) : lines_(SplitLines(bytes)) {}

  ReadResult<LoadedPuzzle> Read() {
    // Free text until the first line that starts a section.
    while (i_ < lines_.size() && !StartsWith('#') && !StartsWith(':')) ++i_;
    // Without a "#" line no colours are declared, and blocks can then use only the default colour.
    if (i_ < lines_.size() && StartsWith('#'))
      for (++i_; i_ < lines_.size() && !StartsWith(':'); ++i_)
        if (auto e = Declaration()) return *e;
    if (i_ >= lines_.size())
      return RefuseAtLine(LineNo(), "нет строки «:», открывающей подсказки строк");
    PuzzleDraft draft;
    ++i_;
    if (auto e = Block(draft.Rows, draft.RowLines)) return *e;
    if (i_ >= lines_.size())
      return RefuseAtLine(LineNo(), "нет строки «:», открывающей подсказки столбцов");
    ++i_;
    if (auto e = Block(draft.Cols, draft.ColLines)) return *e;
    draft.Palette = palette_.Palette();
    return BuildFromDraft(draft);
  }

 private:
  int LineNo() const { return static_cast<int>(i_) + 1; }
  // Looks at the untrimmed line, so an indented "#" or ":" does not start a section; i_ must be in
  // range.
  bool StartsWith(char ch) const { return !lines_[i_].empty() && lines_[i_][0] == ch; }

  // "c:o  word  comment": letter c used after numbers, o the letter for
  // printing (may be blank), word "#rrggbb" or a colour name.
  std::optional<ReadError> Declaration() {
    const std::string_view line = Trim(lines_[i_]);
    if (line.empty() || line[0] == '#') return std::nullopt;
    if (line.size() < 2 || line[1] != ':')
      return RefuseAtLine(LineNo(), "ожидалось объявление цвета «буква:знак  цвет»");
    const char letter = line[0];
    if ((letter >= '2' && letter <= '9') || letter == ',')
      return RefuseAtLine(LineNo(), "цифра или запятая не может обозначать цвет");
    // Skips the three characters "c:o", so the printing letter is not taken for the colour word,
    // even when it is blank.
    const auto words = Tokens(line.size() > 3 ? line.substr(3) : std::string_view());
    if (words.empty()) return RefuseAtLine(LineNo(), "в объявлении цвета нет самого цвета");
    const auto value = NamedColor(words[0]);
    if (!value) return RefuseAtLine(LineNo(), "неизвестный цвет " + Quoted(words[0]));
    const std::string key(1, letter);
    if (letter == '0')
      palette_.SetBackground(key, *value);
    else
      palette_.Declare(key, *value);
    return std::nullopt;
  }

  // The lines up to the next ":" line or the end of the file; blank lines at
  // the end of a block are layout, not lines.
  std::optional<ReadError> Block(std::vector<ClueLine>& lines, std::vector<int>& fileLines) {
    for (; i_ < lines_.size() && !StartsWith(':'); ++i_) {
      // Blank lines pass even at the limit, since they may be trailing layout that the loop at the
      // end removes.
      if (lines.size() == size_t(kMaxCount) && !Trim(lines_[i_]).empty())
        return RefuseAtLine(LineNo(), "больше 127 строк или столбцов");
      lines.emplace_back();
      fileLines.push_back(LineNo());
      const auto tokens = Tokens(lines_[i_]);
      if (tokens.size() == 1 && tokens[0] == "0") continue;
      for (std::string_view token : tokens) {
        auto block = ParseBlockToken(token);
        if (!block)
          return RefuseAtLine(LineNo(),
                              Quoted(token) + " не блок (число с необязательной буквой цвета)");
        if (block->Number == 0) return RefuseAtLine(LineNo(), "блок длины 0 " + Quoted(token));
        if (block->Color.size() > 1)
          return RefuseAtLine(LineNo(), "неизвестный цвет " + Quoted(block->Color));
        const std::string key = block->Color.empty() ? kDefaultKey : block->Color;
        // Only the default key has a fallback: black joins the palette at its first use if "1" was
        // not declared, while other letters must be declared.
        const auto index = key == kDefaultKey ? palette_.Use(key, kBlack) : palette_.Use(key);
        if (!index) return RefuseAtLine(LineNo(), "цвет " + Quoted(key) + " не объявлен");
        if (*index == 0) return RefuseAtLine(LineNo(), "блок цвета фона " + Quoted(token));
        if (lines.back().size() == size_t(kMaxCount))
          return RefuseAtLine(LineNo(), "больше 127 блоков в одной линии");
        // Caps the number before narrowing; 1000 is still longer than a line may be, so the later
        // length check refuses it.
        lines.back().push_back(
            {static_cast<int>(std::min<long long>(block->Number, 1000)), *index});
      }
    }
    // File lines are 1-based, hence the - 1. A line holding a lone 0 has no clues either, but its
    // text is not blank, so it ends the trimming and stays as a picture line.
    while (!lines.empty() && lines.back().empty() && Trim(lines_[fileLines.back() - 1]).empty()) {
      lines.pop_back();
      fileLines.pop_back();
    }
    return std::nullopt;
  }

  TextLines lines_;
  size_t i_ = 0;
  PaletteBuilder palette_;
};

}  // namespace

ReadResult<LoadedPuzzle> ParseOlsakG(const Bytes& bytes) { return OlsakParser(bytes).Read(); }
