#include "cli/ReportFormat.h"

#include <cstdio>

namespace {
void AppendPictureText(std::string& out, const ByteGrid& picture) {
  for (const ByteRow& row : picture) {
    for (std::uint8_t v : row) out += CellChar(v);
    out += '\n';
  }
}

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
  if (lead >= 0xC2 && lead <= 0xDF)
    length = 2, min = 0x80, code = lead & 0x1F;
  else if (lead >= 0xE0 && lead <= 0xEF)
    length = 3, min = 0x800, code = lead & 0x0F;
  else if (lead >= 0xF0 && lead <= 0xF4)
    length = 4, min = 0x10000, code = lead & 0x07;
  else
    return 0;
  if (i + length > text.size()) return 0;
  for (size_t k = 1; k < length; ++k) {
    if ((byte(i + k) & 0xC0) != 0x80) return 0;
    code = (code << 6) | (byte(i + k) & 0x3F);
  }
  if (code < min || code > 0x10FFFF || (code >= 0xD800 && code <= 0xDFFF)) return 0;
  return length;
}
}  // namespace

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
      ++i;
    } else {
      out.append(text, i, length);
      i += length;
    }
  }
  return out + '"';
}

std::string TextReport(const SolveReport& report) {
  std::string out;
  out += "file: " + report.File + '\n';
  out += std::string("status: ") + StatusName(report.Status) + '\n';
  out += "message: " + report.Message + '\n';
  out += "solutions: " + std::to_string(report.Solutions.size()) + '\n';
  out += "time_ms: " + std::to_string(report.TimeMs) + '\n';
  out += "lines_analyzed: " + std::to_string(report.LinesAnalysed) + '\n';
  for (const std::string& text : report.Trace) out += "trace: " + text + '\n';
  for (size_t i = 0; i < report.Solutions.size(); ++i) {
    out += "solution " + std::to_string(i + 1) + ":\n";
    AppendPictureText(out, report.Solutions[i]);
  }
  if (report.Solutions.empty() && !report.Picture.empty()) {
    out += "picture:\n";
    AppendPictureText(out, report.Picture);
  }
  return out;
}

std::string JsonReport(const SolveReport& report, bool withTrace) {
  std::string out = "{\"file\":" + JsonString(report.File);
  out += ",\"status\":" + JsonString(StatusName(report.Status));
  out += ",\"message\":" + JsonString(report.Message);
  out += ",\"solutions\":[";
  for (size_t i = 0; i < report.Solutions.size(); ++i) {
    if (i) out += ',';
    AppendPictureJson(out, report.Solutions[i]);
  }
  out += "],\"picture\":";
  AppendPictureJson(out, report.Picture);
  out += ",\"time_ms\":" + std::to_string(report.TimeMs);
  out += ",\"lines_analyzed\":" + std::to_string(report.LinesAnalysed);
  if (withTrace) {
    out += ",\"trace\":[";
    for (size_t i = 0; i < report.Trace.size(); ++i) {
      if (i) out += ',';
      out += JsonString(report.Trace[i]);
    }
    out += ']';
  }
  return out + '}';
}
