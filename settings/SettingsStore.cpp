#include "settings/SettingsStore.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QScreen>
#include <QSettings>
#include <algorithm>
#include <cstdint>
#include <optional>

#include "settings/WindowPlacement.h"

namespace {

// Platform stores that are not files (the Windows registry) leave no trace
// of an empty key, so there only stored values show that the key exists.
bool IsFileBacked(const QSettings& store) {
#ifdef Q_OS_WIN
  const auto f = store.format();
  if (f == QSettings::NativeFormat || f == QSettings::Registry32Format ||
      f == QSettings::Registry64Format)
    return false;
#else
  Q_UNUSED(store);
#endif
  return true;
}

// The key exists when it holds any value or, for file-based stores, when its
// file exists: a first run creates the file empty, and a run that stored
// nothing still counts as having run.
bool KeyExists(const QSettings& store) {
  if (!store.allKeys().isEmpty() || !store.childGroups().isEmpty()) return true;
  return IsFileBacked(store) && QFileInfo::exists(store.fileName());
}

// Creates the key without values. Failure is not reported here: the next
// store at close says whether the settings can be written at all.
void CreateEmptyKey(const QSettings& store) {
  if (!IsFileBacked(store)) return;
  const QFileInfo info(store.fileName());
  QDir().mkpath(info.absolutePath());
  QFile file(info.absoluteFilePath());
  file.open(QIODevice::WriteOnly | QIODevice::Append);
}

// A stored 32-bit integer: a native integer, or a text that is one (file
// stores keep everything as text). Anything else is a value of the wrong kind.
std::optional<std::int32_t> ToInt32(const QVariant& v) {
  bool ok = false;
  qlonglong n = 0;
  switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Bool:
      n = v.toLongLong(&ok);
      break;
    case QMetaType::QString:
    case QMetaType::QByteArray:
      n = v.toString().trimmed().toLongLong(&ok, 10);
      break;
    default:
      return std::nullopt;
  }
  // Unsigned 32-bit values are accepted and wrap, as a DWORD read as an int would.
  if (!ok || n < INT32_MIN || n > static_cast<qlonglong>(UINT32_MAX)) return std::nullopt;
  return static_cast<std::int32_t>(static_cast<std::uint32_t>(n));
}

class StoreReader {
 public:
  explicit StoreReader(const QSettings& store) : store_(store) {}

  bool Int(const char* name, std::int32_t& out) {
    const auto n = ToInt32(store_.value(QLatin1String(name)));
    if (!n) return Fail(name);
    out = *n;
    return true;
  }
  // A byte keeps the low 8 bits of the stored integer.
  bool Byte(const char* name, std::uint8_t& out) {
    std::int32_t n = 0;
    if (!Int(name, n)) return false;
    out = static_cast<std::uint8_t>(n & 0xFF);
    return true;
  }
  bool Bool(const char* name, bool& out) {
    std::int32_t n = 0;
    if (!Int(name, n)) return false;
    out = n != 0;
    return true;
  }
  bool Has(const char* name) const { return store_.contains(QLatin1String(name)); }
  QVariant Value(const char* name) const { return store_.value(QLatin1String(name)); }
  bool Fail(const char* name) {
    failed_ = QLatin1String(name);
    return false;
  }
  const QString& FailedValue() const { return failed_; }

 private:
  const QSettings& store_;
  QString failed_;
};

// Reads every value in its stored order; stops at the first one that is
// missing or unreadable, keeping what was read before it.
bool ReadAll(StoreReader& r, Settings& s, Puzzle& p, SettingsLoadResult& result) {
  if (!r.Byte("RowCount", p.RowCount) || !r.Byte("ColCount", p.ColCount) ||
      !r.Byte("DRowCount", p.ColumnClueDepth) || !r.Byte("DColCount", p.RowClueDepth) ||
      !r.Byte("CellSize", s.CellSize) || !r.Bool("MinOn", s.MinOn) || !r.Bool("MaxOn", s.MaxOn) ||
      !r.Byte("MinNmb", s.MinNmb) || !r.Byte("MaxNmb", s.MaxNmb) ||
      !r.Byte("PaintingDegree", s.PaintingDegree) || !r.Byte("ZeroCell", s.ZeroCell))
    return false;

  // A run that ended maximised or minimised before any normal close stored
  // no geometry at all; that is the design's placement, not damage. A partial
  // set, though, can only come from damage.
  const bool noGeometry = !r.Has("Height") && !r.Has("Width") && !r.Has("Left") && !r.Has("Top");
  if (!noGeometry) {
    WindowGeometry& g = result.Geometry;
    if (!r.Int("Height", g.Height) || !r.Int("Width", g.Width) || !r.Int("Left", g.Left) ||
        !r.Int("Top", g.Top))
      return false;
    result.GeometryFromStore = true;
  }

  if (!r.Bool("ShowIntro", s.ShowIntro)) return false;
  // Stores written before the method could be chosen have none: step by step.
  if (r.Has("BuildMethod") && !r.Byte("BuildMethod", s.BuildMethod)) return false;

  // A missing LastDir only means no file was opened in any run so far.
  const QVariant dir = r.Value("LastDir");
  if (!dir.isValid()) return true;
  if (dir.typeId() != QMetaType::QString) return r.Fail("LastDir");
  result.OpenDialogDir = dir.toString();
  return true;
}

std::uint8_t ClampByte(std::uint8_t v, std::uint8_t lo, std::uint8_t hi) {
  return std::clamp(v, lo, hi);
}

// Stored values outside what the rest of the program can use (a hand-edited
// or foreign store) are brought to the nearest usable value, or for a choice
// from a list to its default, so start-up can go on.
void BringIntoRange(Settings& s, Puzzle& p) {
  const auto count = static_cast<std::uint8_t>(kMaxCount);
  p.RowCount = ClampByte(p.RowCount, 1, count);
  p.ColCount = ClampByte(p.ColCount, 1, count);
  p.ColumnClueDepth = ClampByte(p.ColumnClueDepth, 1, count);
  p.RowClueDepth = ClampByte(p.RowClueDepth, 1, count);
  s.CellSize = std::min<std::uint8_t>(s.CellSize, 100);
  s.MinNmb = ClampByte(s.MinNmb, 1, count);
  s.MaxNmb = ClampByte(s.MaxNmb, 1, count);
  const Settings initial;
  if (s.PaintingDegree > 3) s.PaintingDegree = initial.PaintingDegree;
  if (s.ZeroCell > 1) s.ZeroCell = initial.ZeroCell;
  if (s.BuildMethod > 1) s.BuildMethod = initial.BuildMethod;
}

// A window with no size could not be shown; it goes back to its designed
// place.
bool HasSize(const WindowGeometry& g) { return g.Width > 0 && g.Height > 0; }

}  // namespace

std::unique_ptr<QSettings> OpenTessellonSettings() {
  auto store = std::make_unique<QSettings>(QStringLiteral("Orvel"), QStringLiteral("Tessellon"));
  store->setFallbacksEnabled(false);
  return store;
}

QString DamagedSettingsMessage() {
  return QStringLiteral("Повреждены записи программы в реестре. Перезапустите программу.");
}

SettingsLoadResult LoadSettings(QSettings& store, Settings& settings, Puzzle& counts,
                                const QList<QRect>& screens) {
  SettingsLoadResult result;
  counts.RowCount = kDefaultRowCount;
  counts.ColCount = kDefaultColCount;
  counts.ColumnClueDepth = kDefaultColumnClueDepth;
  counts.RowClueDepth = kDefaultRowClueDepth;

  if (!KeyExists(store)) {
    CreateEmptyKey(store);
    result.Status = SettingsLoadStatus::FirstStart;
    settings.IntroPending = settings.ShowIntro;
    return result;
  }

  // A store that exists but cannot be opened is no damage of its content:
  // restarting would not help, and writing at close would replace what the
  // user may still want back.
  if (store.status() == QSettings::AccessError) {
    result.Status = SettingsLoadStatus::Unreadable;
    settings.IntroPending = settings.ShowIntro;
    return result;
  }

  StoreReader reader(store);
  // Content that cannot be parsed is damage before any value.
  const bool readable = store.status() == QSettings::NoError || reader.Fail("(store)");
  const bool complete = readable && ReadAll(reader, settings, counts, result);

  BringIntoRange(settings, counts);
  if (result.GeometryFromStore && !HasSize(result.Geometry)) {
    result.Geometry = kDesignedGeometry;
    result.GeometryFromStore = false;
  }
  if (result.GeometryFromStore) result.Geometry = BroughtOntoScreens(result.Geometry, screens);
  if (!complete) {
    result.Status = SettingsLoadStatus::Damaged;
    result.DamagedValue = reader.FailedValue();
    result.Unparsable = store.status() == QSettings::FormatError;
    settings.IntroPending = false;
    return result;
  }
  result.Status = SettingsLoadStatus::Loaded;
  settings.IntroPending = settings.ShowIntro;
  return result;
}

QString UnreadableSettingsMessage(const QSettings& store) {
  const QFileInfo file(store.fileName());
  QString reason;
  if (!IsFileBacked(store))
    reason = QStringLiteral("нет доступа");
  else if (file.isDir())
    reason = QStringLiteral("на месте файла находится папка");
  else
    reason = QStringLiteral("нет прав на чтение");
  return QStringLiteral("Не удалось прочитать настройки программы: ") +
         QDir::toNativeSeparators(store.fileName()) + QStringLiteral(" (") + reason +
         QStringLiteral("). Программа работает с настройками по умолчанию и не изменит этот файл.");
}

bool RemoveStoreFile(const QSettings& store) {
  return IsFileBacked(store) && QFile::remove(store.fileName());
}

SettingsLoadResult LoadSettings(QSettings& store, Settings& settings, Puzzle& counts) {
  QList<QRect> screens;
  for (const QScreen* screen : QGuiApplication::screens())
    screens.append(screen->availableGeometry());
  return LoadSettings(store, settings, counts, screens);
}

SettingsStoreStatus StoreSettings(QSettings& store, const Settings& s, const Puzzle& p,
                                  const WindowGeometry& g, bool normalState) {
  const auto put = [&store](const char* name, int v) { store.setValue(QLatin1String(name), v); };
  put("RowCount", p.RowCount);
  put("ColCount", p.ColCount);
  put("DRowCount", p.ColumnClueDepth);
  put("DColCount", p.RowClueDepth);
  put("CellSize", s.CellSize);
  put("MinOn", s.MinOn ? 1 : 0);
  put("MaxOn", s.MaxOn ? 1 : 0);
  put("MinNmb", s.MinNmb);
  put("MaxNmb", s.MaxNmb);
  put("PaintingDegree", s.PaintingDegree);
  put("ZeroCell", s.ZeroCell);
  if (normalState) {
    put("Height", g.Height);
    put("Width", g.Width);
    put("Left", g.Left);
    put("Top", g.Top);
  }
  put("ShowIntro", s.ShowIntro ? 1 : 0);
  put("BuildMethod", s.BuildMethod);
  if (!s.LastDir.empty())
    store.setValue(QStringLiteral("LastDir"), QString::fromStdString(s.LastDir));
  store.sync();
  return store.status() == QSettings::NoError ? SettingsStoreStatus::Stored
                                              : SettingsStoreStatus::Failed;
}
