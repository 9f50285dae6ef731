/*
 * Formats solving reports as labelled text or as one JSON object per line. Both writers are driven
 * in the order Begin, listener calls, End, and send output to the stream as it arrives. JSON can
 * have only one array open at a time, so with tracing on the solutions are put aside, in a
 * temporary file or in memory, and End writes them after closing the trace. Strings pass through
 * an escaper that checks UTF-8, so bad bytes in a file name or message still give valid JSON.
 */
#include "cli/ReportFormat.h"

#include <unistd.h>

#include <algorithm>
#include <cstdio>

namespace {
void AppendPictureText(std::string& out, const ByteGrid& picture) {
  for (const ByteRow& row : picture) {
    for (std::uint8_t v : row) out += CellChar(v);
    out += '\n';
  }
}

// Writes raw cell values, not the characters of CellChar: rows {0,1} and {255,0} give
// [[0,1],[255,0]]. An empty picture gives [].
void AppendPictureJson(std::string& out, const ByteGrid& picture) {
  out += '[';
  for (size_t r = 0; r < picture.size(); ++r) {
    if (r) out += ',';
    out += '[';
    for (size_t c = 0; c < picture[r].size(); ++c) {
      if (c) out += ',';
      out += std::to_string(picture[r][c]);
    }
    out += ']';
  }
  out += ']';
}

// Length of the valid UTF-8 sequence starting at text[i], 0 when invalid
// (overlong forms, surrogates and values above U+10FFFF included).
size_t Utf8SequenceLength(const std::string& text, size_t i) {
  const auto byte = [&](size_t k) { return static_cast<unsigned char>(text[k]); };
  const unsigned char lead = byte(i);
  size_t length = 0;
  unsigned min = 0;
  unsigned code = 0;
  // C0 and C1 are left out because they could only start overlong forms of ASCII, and F5 and above
  // because they would pass U+10FFFF. min is the smallest code that needs this length.
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2, min = 0x80, code = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3, min = 0x800, code = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4, min = 0x10000, code = lead & 0x07;
  else
    return 0;
  // A sequence cut off by the end of the text is invalid; this check also keeps the loop from
  // reading past the end.
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    // Each continuation byte adds six bits: E2 82 AC starts as 0x2, becomes 0x82, then 0x20AC.
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  // The lead byte alone does not rule out every overlong form: E0 80 80 decodes to 0, below its
  // min of 0x800, and is refused here.
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}
}  // namespace

// Each test relies on the ones before it, so the order matters: 10 gives 'a', 35 'z', 36 'A' and
// 61 'Z'. 255 is picked out early, or it would fall through to '#'.
char CellChar(std::uint8_t value) {
  if (value == 0) return '.';
  if (value == 255) return '?';
  if (value <= 9) return static_cast<char>('0' + value);
  if (value <= 35) return static_cast<char>('a' + value - 10);
  if (value <= 61) return static_cast<char>('A' + value - 36);
  return '#';
}

std::string JsonString(const std::string& text) {
  std::string out = "\"";
  for (size_t i = 0; i < text.size();) {
    const unsigned char c = static_cast<unsigned char>(text[i]);
    if (c < 0x80) {
      switch (c) {
        case '"':
          out += "\\\"";
          break;
        case '\\':
          out += "\\\\";
          break;
        case '\n':
          out += "\\n";
          break;
        case '\r':
          out += "\\r";
          break;
        case '\t':
          out += "\\t";
          break;
        case '\b':
          out += "\\b";
          break;
        case '\f':
          out += "\\f";
          break;
        default:
          if (c < 0x20 || c == 0x7F) {
            char escaped[8];
            std::snprintf(escaped, sizeof escaped, "\\u%04x", c);
            out += escaped;
          } else {
            out += static_cast<char>(c);
          }
      }
      ++i;
      continue;
    }
    const size_t length = Utf8SequenceLength(text, i);
    if (length == 0) {
      out += "\\ufffd";
      // Skips one byte only, so a valid character right after a bad byte is still recognised.
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out + '"';
}

namespace {
// The value is a JSON number when the setting is on and the quoted string "off" otherwise, so
// readers of the output must accept both types.
std::string LineCountJson(bool on, std::uint8_t count) {
  return on ? std::to_string(count) : std::string("\"off\"");
}
std::string LineCountText(bool on, std::uint8_t count) {
  return on ? std::to_string(count) : std::string("off");
}
}  // namespace

TextReportWriter::TextReportWriter(std::ostream& out, const SolveOptions& options, bool countOnly)
    : out_(out), options_(options), countOnly_(countOnly) {}

void TextReportWriter::Begin(const std::string& file) {
  // The counter is zero only for the first file, so a blank line separates reports but does not
  // lead the output.
  out_ << (files_++ ? "\n" : "") << "file: " << file << '\n';
}

void TextReportWriter::OnTrace(const std::string& text) { out_ << "trace: " << text << '\n'; }

void TextReportWriter::OnSolution(std::uint64_t number, const ByteGrid& picture) {
  if (countOnly_) return;
  std::string text = "solution " + std::to_string(number) + ":\n";
  AppendPictureText(text, picture);
  // Shown the moment it is found, as the window would.
  out_ << text << std::flush;
}

void TextReportWriter::End(const SolveReport& report) {
  const Settings& a = options_.Algorithm;
  std::string out;
  out += std::string("status: ") + StatusName(report.Status) + '\n';
  out += "message: " + report.Message + '\n';
  out += "solutions: " + std::to_string(report.SolutionCount) + '\n';
  out += "time_ms: " + std::to_string(report.TimeMs) + '\n';
  out += "lines_analyzed: " + std::to_string(report.LinesAnalysed) + '\n';
  out += "min: " + LineCountText(a.MinOn, a.MinNmb) + '\n';
  out += "max: " + LineCountText(a.MaxOn, a.MaxNmb) + '\n';
  if (options_.Check) {
    out += "differing_cells:";
    for (const auto& [row, col] : report.DifferingCells)
      out += " " + std::to_string(row) + "," + std::to_string(col);
    out += '\n';
  }
  // When solutions were found they have already been printed, or were left out by countOnly, so
  // the picture is added only when there were none.
  if (report.SolutionCount == 0 && !report.Picture.empty()) {
    out += "picture:\n";
    AppendPictureText(out, report.Picture);
  }
  out_ << out << std::flush;
}

JsonReportWriter::JsonReportWriter(std::ostream& out, const SolveOptions& options, bool countOnly)
    : out_(out), options_(options), countOnly_(countOnly) {}

JsonReportWriter::~JsonReportWriter() {
  // End closes the file itself and clears the pointer, so this matters only when a report was
  // begun but never ended.
  if (spool_) std::fclose(spool_);
}

void JsonReportWriter::Begin(const std::string& file) {
  out_ << "{\"file\":" << JsonString(file);
  firstInArray_ = true;
  // Opens at most one array, left open for the listener calls. With Trace it is the trace,
  // otherwise the solutions; countOnly without Trace opens none.
  if (options_.Trace) {
    out_ << ",\"trace\":[";
  } else if (!countOnly_) {
    out_ << ",\"solutions\":[";
  }
}

// May be called only between Begin and End with Trace set, because only then is the trace array
// open to take the string.
void JsonReportWriter::OnTrace(const std::string& text) {
  out_ << (firstInArray_ ? "" : ",") << JsonString(text);
  firstInArray_ = false;
}

void JsonReportWriter::OnSolution(std::uint64_t number, const ByteGrid& picture) {
  if (countOnly_) return;
  // The comma depends on numbering that restarts at 1 for each file. It is part of the stored
  // text, so put-aside solutions can later be copied out as they are.
  std::string text = number > 1 ? "," : "";
  AppendPictureJson(text, picture);
  if (!options_.Trace) {
    out_ << text << std::flush;
    return;
  }
  // The trace array is still open: the solutions wait in a temporary file,
  // which keeps the memory bounded however many there are.
  if (!spool_ && !spoolFailed_) spool_ = std::tmpfile();
  if (spool_) {
    // The end of the last whole picture, and the point to cut back to if this write falls short.
    const long before = std::ftell(spool_);
    if (std::fwrite(text.data(), 1, text.size(), spool_) == text.size()) return;
    // A full disk: the solutions so far stay in the file, whole, and the
    // rest wait in memory.
    std::fflush(spool_);
    if (ftruncate(fileno(spool_), before) == 0) std::fseek(spool_, before, SEEK_SET);
    spoolFailed_ = true;
  }
  spoolFailed_ = true;
  spoolFallback_ += text;
}

void JsonReportWriter::End(const SolveReport& report) {
  // Closes whichever array Begin opened, so this condition must stay in step with the one there.
  if (options_.Trace || !countOnly_) out_ << ']';
  if (options_.Trace && !countOnly_) {
    out_ << ",\"solutions\":[";
    if (spool_) {
      // The position after the last write serves as the size, so it has to be read before the
      // rewind.
      const long size = std::ftell(spool_);
      std::rewind(spool_);
      char buffer[1 << 14];
      for (long left = size; left > 0;) {
        const size_t n = std::fread(buffer, 1, std::min<long>(left, sizeof buffer), spool_);
        if (n == 0) break;
        out_.write(buffer, static_cast<std::streamsize>(n));
        left -= static_cast<long>(n);
      }
      std::fclose(spool_);
      spool_ = nullptr;
    }
    // These texts carry their own commas, so they follow the file's content without a separator.
    out_ << spoolFallback_ << ']';
    // Reset so that the next file reported by this writer starts with nothing put aside.
    spoolFallback_.clear();
    spoolFailed_ = false;
  }
  const Settings& a = options_.Algorithm;
  std::string out;
  // Begin has already written the "file" member, so every member from here on can start with a
  // comma.
  out += ",\"solution_count\":" + std::to_string(report.SolutionCount);
  out += ",\"status\":" + JsonString(StatusName(report.Status));
  out += ",\"message\":" + JsonString(report.Message);
  out += ",\"picture\":";
  AppendPictureJson(out, report.Picture);
  out += ",\"time_ms\":" + std::to_string(report.TimeMs);
  out += ",\"lines_analyzed\":" + std::to_string(report.LinesAnalysed);
  out += ",\"settings\":{\"min\":" + LineCountJson(a.MinOn, a.MinNmb) +
         ",\"max\":" + LineCountJson(a.MaxOn, a.MaxNmb) + "}";
  if (options_.Check) {
    // Present whenever Check is on, even if empty. Cells (0,3) and (2,1) give [[0,3],[2,1]].
    out += ",\"differing_cells\":[";
    for (size_t i = 0; i < report.DifferingCells.size(); ++i)
      out += (i ? ",[" : "[") + std::to_string(report.DifferingCells[i].first) + "," +
             std::to_string(report.DifferingCells[i].second) + "]";
    out += "]";
  }
  out += "}\n";
  out_ << out << std::flush;
}
