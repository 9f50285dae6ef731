/*
 * Parses one JSON text into a tree of JsonValue nodes by recursive descent. Read sets a reader on
 * the text, lets Value fill the root and then demands that only blanks remain. Value picks the
 * form from the first character after the blanks and calls itself for object members and array
 * elements, while all helpers share the one position pos_. A false from Value or StringBody
 * travels up until Read turns it into nullopt.
 */
#pragma once
// A small strict JSON reader for the command-line tool's tests: it reads
// back what tessellon-solve --json prints, so a malformed line fails the test.
#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <vector>

struct JsonValue {
  // The field hides the enum of the same name, yet JsonValue::Kind::Object still compiles because
  // a name before :: is looked up among types and namespaces only.
  enum class Kind { Null, Bool, Number, String, Array, Object } Kind = Kind::Null;
  bool Bool = false;
  double Number = 0;
  std::string String;
  std::vector<JsonValue> Array;
  std::map<std::string, JsonValue> Object;

  // An absent key gives a shared Null value and adds no entry, so lookups can be chained through
  // missing objects. Has tells an absent key from one that holds null.
  const JsonValue& operator[](const std::string& key) const {
    static const JsonValue missing;
    const auto it = Object.find(key);
    return it == Object.end() ? missing : it->second;
  }
  bool Has(const std::string& key) const { return Object.count(key) != 0; }
};

class JsonReader {
 public:
  // The value of the whole text, nullopt when it is not exactly one JSON value.
  static std::optional<JsonValue> Read(const std::string& text) {
    JsonReader reader(text);
    JsonValue value;
    if (!reader.Value(value)) return std::nullopt;
    // Blanks may follow the value, but "{} x" leaves pos_ short of the end and gives nullopt.
    reader.Blanks();
    if (reader.pos_ != text.size()) return std::nullopt;
    return value;
  }

 private:
  explicit JsonReader(const std::string& text) : text_(text) {}

  void Blanks() {
    while (pos_ < text_.size() && (text_[pos_] == ' ' || text_[pos_] == '\t' ||
                                   text_[pos_] == '\n' || text_[pos_] == '\r'))
      ++pos_;
  }
  // Blanks are skipped even when the character then differs, so a failed Take can still move pos_.
  bool Take(char c) {
    Blanks();
    if (pos_ < text_.size() && text_[pos_] == c) {
      ++pos_;
      return true;
    }
    return false;
  }
  bool Word(const char* word) {
    const std::string w = word;
    // Near the end compare sees only the characters left, so a cut-off "tru" is unequal and pos_
    // stays put.
    if (text_.compare(pos_, w.size(), w) != 0) return false;
    pos_ += w.size();
    return true;
  }
  // Four hex digits give at most 0xFFFF, so three bytes are the longest form. 0xE9 becomes C3 A9.
  static void AppendUtf8(std::string& out, unsigned code) {
    if (code < 0x80) {
      out += static_cast<char>(code);
    } else if (code < 0x800) {
      out += static_cast<char>(0xC0 | (code >> 6));
      out += static_cast<char>(0x80 | (code & 0x3F));
    } else {
      out += static_cast<char>(0xE0 | (code >> 12));
      out += static_cast<char>(0x80 | ((code >> 6) & 0x3F));
      out += static_cast<char>(0x80 | (code & 0x3F));
    }
  }
  // Expects the opening quote to be consumed already. Only the closing quote ends it with true;
  // running out of text is a failure.
  bool StringBody(std::string& out) {
    while (pos_ < text_.size()) {
      const char c = text_[pos_++];
      if (c == '"') return true;
      // Without the cast, UTF-8 bytes from 0x80 up would be negative where char is signed and be
      // refused here.
      if (static_cast<unsigned char>(c) < 0x20) return false;  // raw control char
      if (c != '\\') {
        out += c;
        continue;
      }
      if (pos_ >= text_.size()) return false;
      const char e = text_[pos_++];
      switch (e) {
        case '"':
          out += '"';
          break;
        case '\\':
          out += '\\';
          break;
        case '/':
          out += '/';
          break;
        case 'n':
          out += '\n';
          break;
        case 't':
          out += '\t';
          break;
        case 'r':
          out += '\r';
          break;
        case 'b':
          out += '\b';
          break;
        case 'f':
          out += '\f';
          break;
        case 'u': {
          if (pos_ + 4 > text_.size()) return false;
          unsigned code = 0;
          for (int i = 0; i < 4; ++i) {
            const char h = text_[pos_++];
            // Makes room for the next digit: 00e9 builds up as 0, 0, 14, 233.
            code <<= 4;
            if (h >= '0' && h <= '9')
              code |= h - '0';
            else if (h >= 'a' && h <= 'f')
              code |= h - 'a' + 10;
            else if (h >= 'A' && h <= 'F')
              code |= h - 'A' + 10;
            else
              return false;
          }
          AppendUtf8(out, code);
          break;
        }
        default:
          return false;
      }
    }
    return false;
  }
  bool Value(JsonValue& v) {
    Blanks();
    if (pos_ >= text_.size()) return false;
    const char c = text_[pos_];
    if (c == '{') {
      ++pos_;
      v.Kind = JsonValue::Kind::Object;
      if (Take('}')) return true;
      // A comma commits to another member, so a trailing comma fails at the missing quote. The
      // empty object has to be handled before the loop for the same reason.
      do {
        std::string key;
        if (!Take('"') || !StringBody(key) || !Take(':')) return false;
        if (!Value(v.Object[key])) return false;
      } while (Take(','));
      return Take('}');
    }
    if (c == '[') {
      ++pos_;
      v.Kind = JsonValue::Kind::Array;
      if (Take(']')) return true;
      do {
        v.Array.emplace_back();
        if (!Value(v.Array.back())) return false;
      } while (Take(','));
      return Take(']');
    }
    if (c == '"') {
      ++pos_;
      v.Kind = JsonValue::Kind::String;
      return StringBody(v.String);
    }
    // The comma operator yields its last operand, so this sets both fields and returns true. The
    // false and null cases lean on the defaults of a fresh value.
    if (Word("true")) return v.Kind = JsonValue::Kind::Bool, v.Bool = true, true;
    if (Word("false")) return v.Kind = JsonValue::Kind::Bool, true;
    if (Word("null")) return true;
    const size_t start = pos_;
    if (text_[pos_] == '-') ++pos_;
    while (pos_ < text_.size() &&
           ((text_[pos_] >= '0' && text_[pos_] <= '9') || text_[pos_] == '.' ||
            text_[pos_] == 'e' || text_[pos_] == 'E' || text_[pos_] == '+'))
      ++pos_;
    if (pos_ == start) return false;
    v.Kind = JsonValue::Kind::Number;
    v.Number = std::stod(text_.substr(start, pos_ - start));
    return true;
  }

  // Only a reference: the text must outlive the reader, which holds because Read keeps the reader
  // local.
  const std::string& text_;
  size_t pos_ = 0;
};
