#pragma once
#include <QObject>
#include <QString>
#include <QUndoStack>
#include <functional>
#include <memory>

#include "ui/PuzzleSnapshot.h"

// The undo history of the puzzle and whether it differs from its file.
//
// Each step holds the whole state before and after it (PuzzleSnapshot), so
// every edit, however it was made, is undone exactly. Edits are recorded
// after they happened: a step is the difference between the state after the
// previous step and the state now, so a change made by any dialog or key is
// caught by the next recording.
class EditHistory : public QObject {
  Q_OBJECT
 public:
  using TakeFn = std::function<PuzzleSnapshot()>;
  // Shows a snapshot; withFilePath says whether its file name goes too
  // (only the steps that changed the file name change it back).
  using ApplyFn = std::function<void(const PuzzleSnapshot& snapshot, bool withFilePath)>;

  EditHistory(TakeFn take, ApplyFn apply, QObject* parent = nullptr);
  ~EditHistory() override;

  // Runs change (which may be empty: a change already made), then records
  // one step named text when the state differs from the last recorded one.
  // Inside another Edit it only runs change: the outer Edit makes the step,
  // so a command that calls another command is still one step.
  void Edit(const QString& text, const std::function<void()>& change = {});
  // Typing into one clue cell: the calls for the same cell, one after
  // another, make a single step until EndTypingRun or any other step.
  void RecordTyping(const QString& text, int cellKey);
  void EndTypingRun() { typingKey_ = kNoTyping; }
  // Takes the state now as the start of the next step without making one:
  // for a change that is no edit of the puzzle (saving renames it).
  void Resync();

  // The state now is what its file holds (after opening, saving, "Новый").
  void MarkUnmodified();
  // Whether anything a file stores differs from what was opened or saved last.
  bool IsModified() const;

  QUndoStack& Stack() { return stack_; }

 private:
  class Step;
  static constexpr int kNoTyping = -1;
  void Record(const QString& text, int typingKey);
  void Restore(const std::shared_ptr<const PuzzleSnapshot>& snapshot, bool withFilePath);

  TakeFn take_;
  ApplyFn apply_;
  QUndoStack stack_;
  std::shared_ptr<const PuzzleSnapshot> current_;
  std::shared_ptr<const PuzzleSnapshot> unmodified_;
  int depth_ = 0;
  int typingKey_ = kNoTyping;
};
