#pragma once
#include <QList>
#include <QRect>
#include <QString>
#include <memory>

#include "model/Puzzle.h"
#include "model/Settings.h"

class QSettings;

// The main window's outer frame: size and position including the window frame.
struct WindowGeometry {
  int Height = 415;
  int Width = 543;
  int Left = 237;
  int Top = 137;
  bool operator==(const WindowGeometry& o) const {
    return Height == o.Height && Width == o.Width && Left == o.Left && Top == o.Top;
  }
};

// The main window as designed; used whenever no usable geometry is stored.
constexpr WindowGeometry kDesignedGeometry{};

enum class SettingsLoadStatus {
  Loaded,      // every value was read
  FirstStart,  // no stored settings: defaults used and an empty store created
  Damaged,     // a value was missing or unreadable: reading stopped there
  // The store exists but could not be read at all (no permission, a folder
  // in its place): defaults used, and the store must not be written over.
  Unreadable,
};

struct SettingsLoadResult {
  SettingsLoadStatus Status = SettingsLoadStatus::FirstStart;
  // Where the main window goes: the stored frame, or the design when none is
  // stored (or the stored one is unusable).
  WindowGeometry Geometry;
  bool GeometryFromStore = false;
  // The folder the open-file dialog starts in; empty = the dialog's own default.
  QString OpenDialogDir;
  // On Damaged: the name of the value that stopped the reading (for diagnostics;
  // the user sees only DamagedSettingsMessage()).
  QString DamagedValue;
  // On Damaged: the store's file did not parse at all. Writing into it would
  // keep what the parser made of the damage, so the close replaces the file
  // (RemoveStoreFile, then a fresh store).
  bool Unparsable = false;
};

enum class SettingsStoreStatus { Stored, Failed };

// The settings of this program as the user's platform keeps them
// (QSettings("Orvel", "Tessellon"), without organisation-wide fallbacks, so a
// stray ~/.config/Orvel.conf cannot make the key look present).
std::unique_ptr<QSettings> OpenTessellonSettings();

// Reads the stored counts, settings, window geometry and open-dialog folder.
// The key exists when the store holds any value or, for file-based stores
// (INI files, the native format outside Windows), when its file exists; a
// first start creates that file empty. An existing key without a value is
// damaged like any key missing one; the close of that run fills it in.
// The counts start at their design values (8, 10, 3, 4); the settings record
// keeps whatever the caller gave it for values that are not read. Afterwards
// IntroPending = ShowIntro, or false when the store was damaged.
//
// The caller, on Damaged, shows DamagedSettingsMessage() and ends the
// application once its loop runs.
//
// `screens` are the available areas of the screens (without panels); a
// stored window too large for them or mostly off them is brought onto one
// (BroughtOntoScreens), and one without a size gets its designed geometry.
SettingsLoadResult LoadSettings(QSettings& store, Settings& settings, Puzzle& counts,
                                const QList<QRect>& screens);
// Same, against the screens of the running application.
SettingsLoadResult LoadSettings(QSettings& store, Settings& settings, Puzzle& counts);

// Writes the counts and settings; the geometry only when the window is in its
// normal state (so a maximised close keeps the last normal placement); LastDir
// only when a file was opened this run. Failed means nothing could be written
// (for example an unwritable settings file); the caller may say so and close.
SettingsStoreStatus StoreSettings(QSettings& store, const Settings& settings, const Puzzle& counts,
                                  const WindowGeometry& geometry, bool normalState);

// The text shown when the stored settings cannot be read.
QString DamagedSettingsMessage();

// The text shown when the store could not be read at all: which file, why,
// and that the program goes on with its defaults and leaves the file alone.
QString UnreadableSettingsMessage(const QSettings& store);

// Removes the file of a file-based store, so that the store opened next starts
// empty. True when a file was removed.
bool RemoveStoreFile(const QSettings& store);
