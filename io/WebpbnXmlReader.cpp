/*
 * Parses webpbn XML into a PuzzleDraft and hands that to BuildFromDraft. Read loads the tree with
 * pugixml, collects the colours, sets up the palette, reads the clues and then the goal image, and
 * derives a missing clue block from that image. The steps share colors_, palette_ and draft_ and
 * must run in this order, because clues and image characters are looked up among the colours. Each
 * step returns an error or nullopt, and the first error ends the read.
 */
#include <algorithm>
#include <cstring>
#include <pugixml.hpp>

#include "io/ColorNames.h"
#include "io/PuzzleDraft.h"
#include "io/TextLines.h"
#include "io/WebpbnXml.h"

namespace {

struct XmlColor {
  std::string Name;
  char Char = 0;  // 0 when the colour has no image character
  RgbColor Value = kBlack;
};

std::string ParseErrorText(pugi::xml_parse_status status) {
  switch (status) {
    case pugi::status_no_document_element:
      return "в файле нет XML-документа";
    case pugi::status_end_element_mismatch:
      return "закрывающий тег не соответствует открывающему или файл оборван";
    case pugi::status_unrecognized_tag:
    case pugi::status_bad_start_element:
    case pugi::status_bad_end_element:
      return "испорченный или оборванный тег";
    case pugi::status_bad_attribute:
      return "испорченный атрибут";
    case pugi::status_bad_cdata:
    case pugi::status_bad_comment:
    case pugi::status_bad_pi:
    case pugi::status_bad_doctype:
    case pugi::status_bad_pcdata:
      return "испорченная разметка";
    default:
      return "файл не является правильным XML";
  }
}

// Serves a single Read: the colours, palette, draft and flags pile up in the fields and are not
// reset. It holds a reference to the bytes, which must outlive it.
class XmlReader {
 public:
  explicit XmlReader(const Bytes& bytes) : bytes_(bytes) {}

  ReadResult<LoadedPuzzle> Read() {
    pugi::xml_document doc;
    // The encoding is fixed to UTF-8, so pugixml converts nothing and its offsets are positions in
    // bytes_, which LineAt depends on.
    const auto parsed =
        doc.load_buffer(bytes_.data(), bytes_.size(), pugi::parse_default, pugi::encoding_utf8);
    if (!parsed)
      return RefuseAtLine(LineAt(parsed.offset), "ошибка XML: " + ParseErrorText(parsed.status));
    const pugi::xml_node root = doc.document_element();
    if (std::strcmp(root.name(), "puzzleset") != 0)
      return RefuseAt(
          root, "корневой элемент <" + std::string(root.name()) + ">, а ожидался <puzzleset>");
    const pugi::xml_node puzzle = root.child("puzzle");
    if (!puzzle) return RefuseAt(root, "в <puzzleset> нет ни одной головоломки <puzzle>");
    // A puzzle without a type attribute counts as a grid.
    const std::string type = puzzle.attribute("type").as_string("grid");
    if (type == "triddler")
      return RefuseAt(puzzle, "треугольные головоломки (triddler) не поддерживаются");
    if (type != "grid") return RefuseAt(puzzle, "тип головоломки «" + type + "» не поддерживается");
    if (auto e = ReadColors(puzzle)) return *e;
    if (auto e = SetUpPalette(puzzle)) return *e;
    if (auto e = ReadClues(puzzle)) return *e;
    if (auto e = ReadGoal(puzzle)) return *e;
    // A <clues> element sets its flag even when it holds no lines, so only an absent block is
    // derived from the goal. When both blocks and the goal are missing, the message names the
    // rows.
    if (!haveRows_ || !haveCols_) {
      if (!draft_.Goal)
        return RefuseAt(puzzle, haveRows_ ? "нет подсказок столбцов (<clues type=\"columns\">)"
                                          : "нет подсказок строк (<clues type=\"rows\">)");
      if (!haveRows_) draft_.Rows = CluesOfRows(*draft_.Goal);
      if (!haveCols_) draft_.Cols = CluesOfCols(*draft_.Goal);
    }
    // Taken over last, because clues and goal cells can still bring colours into the palette
    // through UseColor.
    draft_.Palette = palette_.Palette();
    return BuildFromDraft(draft_);
  }

 private:
  int LineAt(std::ptrdiff_t offset) const {
    const size_t end =
        std::min(bytes_.size(), static_cast<size_t>(std::max<std::ptrdiff_t>(offset, 0)));
    return 1 + static_cast<int>(std::count(bytes_.begin(), bytes_.begin() + end, '\n'));
  }
  int LineOf(const pugi::xml_node& node) const { return LineAt(node.offset_debug()); }
  ReadError RefuseAt(const pugi::xml_node& node, const std::string& what) const {
    return RefuseAtLine(LineOf(node), what);
  }

  // Fills colors_ with the declared colours in file order, then adds black and white if the file
  // did not declare them.
  std::optional<ReadError> ReadColors(const pugi::xml_node& puzzle) {
    for (const pugi::xml_node color : puzzle.children("color")) {
      XmlColor c;
      c.Name = color.attribute("name").as_string();
      if (c.Name.empty()) return RefuseAt(color, "у цвета нет имени (атрибут name)");
      const std::string ch = color.attribute("char").as_string();
      // Image cells are matched byte by byte, so a longer text, such as a non-ASCII letter in
      // UTF-8, leaves the colour without a character.
      if (ch.size() == 1) c.Char = ch[0];
      const std::string_view text = Trim(color.child_value());
      const auto value = ParseHexColor(text);
      if (!value)
        return RefuseAt(color, "цвет «" + c.Name + "»: " + Quoted(text) +
                                   " не RGB из 3 или 6 шестнадцатеричных цифр");
      c.Value = *value;
      // Checked before the colour is added, so a name stands in colors_ once and FindColor has one
      // answer.
      if (FindColor(c.Name)) return RefuseAt(color, "цвет «" + c.Name + "» объявлен дважды");
      colors_.push_back(c);
    }
    // Taken before the implied black and white are appended: entries below this count come from
    // the file, and SetUpPalette declares only those in its loop.
    declaredCount_ = colors_.size();
    // Black and white need no declaration.
    if (!FindColor("black")) colors_.push_back({"black", 'X', kBlack});
    // The implied colours stand at the end, so in ColorOfChar a declared colour with the character
    // '.' or 'X' is found first.
    if (!FindColor("white")) colors_.push_back({"white", '.', kWhite});
    return std::nullopt;
  }

  // The pointer leads into colors_ and holds only until that vector grows, so callers use it after
  // ReadColors is done.
  const XmlColor* FindColor(const std::string& name) const {
    for (const XmlColor& c : colors_)
      if (c.Name == name) return &c;
    return nullptr;
  }

  // Sets the background first and the default colour next, which gives them entries 0 and 1. An
  // unknown background is refused here. An unknown default colour is let through and refused in
  // ReadCount, when a <count> without a colour needs it.
  std::optional<ReadError> SetUpPalette(const pugi::xml_node& puzzle) {
    background_ = puzzle.attribute("backgroundcolor").as_string("white");
    default_ = puzzle.attribute("defaultcolor").as_string("black");
    const XmlColor* background = FindColor(background_);
    if (!background) return RefuseAt(puzzle, "неизвестный цвет фона «" + background_ + "»");
    palette_.SetBackground(background_, background->Value);
    if (const XmlColor* d = FindColor(default_)) palette_.Declare(default_, d->Value);
    // Declared colours in file order; black and white only when used.
    for (size_t i = 0; i < declaredCount_; ++i) palette_.Declare(colors_[i].Name, colors_[i].Value);
    return std::nullopt;
  }

  // Gives the palette index of a named colour. An undeclared black or white enters the palette
  // here, on first use; an unknown name gives nullopt and the caller words the error.
  std::optional<int> UseColor(const std::string& name) {
    if (const XmlColor* c = FindColor(name)) return palette_.Use(name, c->Value);
    return std::nullopt;
  }

  // Handles both clue blocks with the same loop: rows picks the flag, the line list and the list
  // of source lines. A block may come in either order, but only once.
  std::optional<ReadError> ReadClues(const pugi::xml_node& puzzle) {
    for (const pugi::xml_node clues : puzzle.children("clues")) {
      const std::string type = clues.attribute("type").as_string();
      const bool rows = type == "rows";
      if (!rows && type != "columns")
        return RefuseAt(clues, "у <clues> тип «" + type + "», а ожидался rows или columns");
      bool& have = rows ? haveRows_ : haveCols_;
      if (have)
        return RefuseAt(clues,
                        "подсказки " + std::string(rows ? "строк" : "столбцов") + " заданы дважды");
      have = true;
      auto& lines = rows ? draft_.Rows : draft_.Cols;
      auto& sourceLines = rows ? draft_.RowLines : draft_.ColLines;
      for (const pugi::xml_node line : clues.children("line")) {
        // Tested before the line is added, so 127 lines pass and the 128th is refused at its own
        // place in the file.
        if (lines.size() == size_t(kMaxCount))
          return RefuseAt(line, std::string("больше 127 ") + (rows ? "строк" : "столбцов"));
        // A <line> without counts stays as an empty entry, so later lines keep their position. The
        // source line is pushed alongside to keep both lists in step.
        lines.emplace_back();
        sourceLines.push_back(LineOf(line));
        for (const pugi::xml_node count : line.children("count")) {
          if (lines.back().size() == size_t(kMaxCount))
            return RefuseAt(count, "больше 127 блоков в одной линии");
          auto clue = ReadCount(count);
          if (!clue.ok()) return clue.error();
          lines.back().push_back(clue.value());
        }
      }
    }
    return std::nullopt;
  }

  ReadResult<Clue> ReadCount(const pugi::xml_node& count) {
    const std::string name = count.attribute("color").as_string(default_.c_str());
    const auto index = UseColor(name);
    if (!index) return RefuseAt(count, "неизвестный цвет «" + name + "»");
    // Index 0 is the background, which separates blocks and cannot form one. This also refuses a
    // <count> without a colour when the default colour equals the background.
    if (*index == 0) return RefuseAt(count, "блок цвета фона «" + name + "»");
    const std::string_view text = Trim(count.child_value());
    const auto number = ParseDecimal(text);
    if (!number) return RefuseAt(count, Quoted(text) + " не целое число");
    // The upper bound is what fits in the byte a clue number is stored in. ParseDecimal saturates,
    // so a number of 30 digits fails here instead of wrapping into range.
    if (number->Value < 1 || number->Value > 255)
      return RefuseAt(count, "длина блока " + std::string(text) + ", а допустимо от 1 до 255");
    return Clue{static_cast<int>(number->Value), *index};
  }

  // Reads the first solution that is a goal, where a missing type counts as goal, and skips
  // solutions of other types. Having no goal is not an error here; Read decides whether one is
  // needed.
  std::optional<ReadError> ReadGoal(const pugi::xml_node& puzzle) {
    for (const pugi::xml_node solution : puzzle.children("solution")) {
      if (std::string(solution.attribute("type").as_string("goal")) != "goal") continue;
      const pugi::xml_node image = solution.child("image");
      if (!image) return RefuseAt(solution, "в решении нет картинки <image>");
      ByteGrid goal;
      const int firstLine = LineOf(image);
      int lineNo = firstLine;
      const std::string text = image.child_value();
      size_t start = 0;
      // The <= lets a last row without LF through, as well as an empty text, which leaves goal
      // empty and is refused below. After the last piece start is size + 1 and the loop ends.
      while (start <= text.size()) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos) end = text.size();
        const std::string_view row = Trim(std::string_view(text).substr(start, end - start));
        if (!row.empty()) {
          // The length test refuses a lone "|", which is both front and back and would make
          // row.size() - 2 wrap around.
          if (row.size() < 2 || row.front() != '|' || row.back() != '|')
            return RefuseAtLine(lineNo, "строка картинки решения должна стоять между знаками |");
          ByteRow cells;
          for (char ch : row.substr(1, row.size() - 2)) {
            const auto index = ColorOfChar(ch);
            if (!index)
              return RefuseAtLine(lineNo, "в картинке решения неизвестный знак цвета " +
                                              Quoted(std::string_view(&ch, 1)));
            cells.push_back(static_cast<std::uint8_t>(*index));
          }
          // The first row sets the width that the others must match.
          if (!goal.empty() && cells.size() != goal[0].size())
            return RefuseAtLine(lineNo, "строки картинки решения разной длины");
          if (goal.size() == size_t(kMaxCount) || cells.size() > size_t(kMaxCount))
            return RefuseAtLine(lineNo, "картинка решения больше 127 x 127");
          goal.push_back(cells);
        }
        ++lineNo;
        start = end + 1;
      }
      if (goal.empty()) return RefuseAt(image, "картинка решения пуста");
      draft_.Goal = goal;
      return std::nullopt;
    }
    return std::nullopt;
  }

  // The first colour with this character wins. Colours without one hold 0, which cannot occur in
  // the image text because it comes from a zero-terminated string.
  std::optional<int> ColorOfChar(char ch) {
    for (const XmlColor& c : colors_)
      if (c.Char == ch) return UseColor(c.Name);
    return std::nullopt;
  }

  const Bytes& bytes_;
  std::vector<XmlColor> colors_;
  size_t declaredCount_ = 0;
  std::string background_, default_;
  PaletteBuilder palette_;
  PuzzleDraft draft_;
  bool haveRows_ = false, haveCols_ = false;
};

}  // namespace

ReadResult<LoadedPuzzle> ParseWebpbnXml(const Bytes& bytes) { return XmlReader(bytes).Read(); }
