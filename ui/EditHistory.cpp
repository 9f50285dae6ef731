#include "ui/EditHistory.h"

#include <QUndoCommand>
#include <utility>

namespace {
// Bounds the memory a long session keeps; a step of the largest puzzle
// holds two snapshots of a few hundred kilobytes at most.
constexpr int kUndoLimit = 200;
constexpr int kTypingStepId = 1;
}  // namespace

class EditHistory::Step : public QUndoCommand {
 public:
  Step(EditHistory& history, const QString& text, std::shared_ptr<const PuzzleSnapshot> before,
       std::shared_ptr<const PuzzleSnapshot> after, int typingKey)
      : QUndoCommand(text),
        history_(history),
        before_(std::move(before)),
        after_(std::move(after)),
        typingKey_(typingKey) {}

  // The change is already on screen when the step is pushed.
  void redo() override {
    if (done_) history_.Restore(after_, ChangesFile());
    done_ = true;
  }
  void undo() override { history_.Restore(before_, ChangesFile()); }
  int id() const override { return typingKey_ == kNoTyping ? -1 : kTypingStepId; }
  bool mergeWith(const QUndoCommand* other) override {
    const auto* next = static_cast<const Step*>(other);
    if (next->typingKey_ != typingKey_ || history_.typingKey_ != typingKey_) return false;
    after_ = next->after_;
    // Typing that ends where it began (Esc) leaves no step behind.
    setObsolete(SameEditState(*before_, *after_));
    return true;
  }

 private:
  bool ChangesFile() const { return before_->filePath != after_->filePath; }

  EditHistory& history_;
  std::shared_ptr<const PuzzleSnapshot> before_;
  std::shared_ptr<const PuzzleSnapshot> after_;
  int typingKey_;
  bool done_ = false;
};

EditHistory::EditHistory(TakeFn take, ApplyFn apply, QObject* parent)
    : QObject(parent), take_(std::move(take)), apply_(std::move(apply)) {
  stack_.setUndoLimit(kUndoLimit);
  Resync();
  unmodified_ = current_;
}

EditHistory::~EditHistory() = default;

void EditHistory::Edit(const QString& text, const std::function<void()>& change) {
  ++depth_;
  if (change) change();
  --depth_;
  if (depth_ == 0) Record(text, kNoTyping);
}

void EditHistory::RecordTyping(const QString& text, int cellKey) {
  if (depth_ > 0) return;
  if (typingKey_ != cellKey) typingKey_ = kNoTyping;
  Record(text, cellKey);
}

void EditHistory::Record(const QString& text, int typingKey) {
  auto now = std::make_shared<const PuzzleSnapshot>(take_());
  if (SameEditState(*now, *current_)) return;
  auto before = std::exchange(current_, now);
  // The first typing in a cell opens its run; the step it makes merges the
  // following ones.
  const bool continuesRun = typingKey != kNoTyping && typingKey == typingKey_;
  if (!continuesRun) typingKey_ = kNoTyping;
  stack_.push(new Step(*this, text, std::move(before), std::move(now), typingKey));
  typingKey_ = typingKey;
}

void EditHistory::Restore(const std::shared_ptr<const PuzzleSnapshot>& snapshot,
                          bool withFilePath) {
  typingKey_ = kNoTyping;
  apply_(*snapshot, withFilePath);
  // The file name stays when the step did not change it: take what is shown.
  current_ = withFilePath ? snapshot : std::make_shared<const PuzzleSnapshot>(take_());
}

void EditHistory::Resync() { current_ = std::make_shared<const PuzzleSnapshot>(take_()); }

void EditHistory::MarkUnmodified() {
  Resync();
  unmodified_ = current_;
}

bool EditHistory::IsModified() const { return !SameFileContent(take_(), *unmodified_); }
