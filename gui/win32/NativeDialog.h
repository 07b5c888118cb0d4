#pragma once
// One dialog of the system's own, built in memory from a template and run by the window model.
// This is the side that calls Windows; it knows nothing of the model. Its header has plain C++
// types only (a window is a void*, texts are UTF-16), so that the back end, which speaks the
// model's types, can use it without <windows.h>.
//
// Controls are named by their place in the template (the model's controls come in the same
// order), since several controls share the static id.

#include <memory>
#include <string>
#include <vector>

namespace ferrolin {

struct NativeControlSpec {
    enum class Kind { Static, Edit, PushButton, AutoRadioButton, GroupBox, ProgressBar };
    Kind kind = Kind::Static;
    int id = -1;
    std::wstring text;
    int x = 0, y = 0, cx = 0, cy = 0;  // dialog units
    bool visible = true;
    bool enabled = true;
    bool tabStop = false;
    bool group = false;  // starts a group (of radio buttons, or of the dialog manager's moves)
    bool alignRight = false;
    bool centreVertically = false;  // statics
    bool border = false;
    bool staticEdge = false;
    bool clientEdge = false;
    bool digitsOnly = false;  // edits
    bool autoScroll = false;  // edits
    bool defaultButton = false;
    bool smooth = false;  // progress bars
};

struct NativeDialogSpec {
    std::wstring caption;
    std::wstring fontName;
    int fontPoints = 9;
    int cx = 0, cy = 0;  // dialog units
    bool captionBar = false;
    bool systemMenu = false;
    bool topMost = false;
    std::vector<NativeControlSpec> controls;
};

// What the user did, handed to the model: the native dialog decides nothing itself.
class NativeDialogEvents {
public:
    virtual ~NativeDialogEvents() = default;
    // A key went down in the dialog; true when the model handled it, which is then done with.
    virtual bool KeyDown(int virtualKey, bool shift, bool ctrl, bool alt) = 0;
    // Whether the model's edit takes `text` as typed, whole (a digits-only edit, its limit, a
    // character code page 932 cannot hold).
    virtual bool TakesTyped(int control, const std::wstring& text) = 0;
    // The edit's text changed (typed, pasted, composed); `caret` in characters.
    virtual void Typed(int control, const std::wstring& text, int caret) = 0;
    virtual void Clicked(int control) = 0;
    // The keyboard moved into a control: by a key (the model selects an edit's text whole) or by
    // the pointer (the caret stays where it was put).
    virtual void Focused(int control, bool byKey) = 0;
    virtual void CloseBox() = 0;
    virtual bool Ended() = 0;
};

class NativeDialog {
public:
    // Makes the dialog, hidden, owned by `owner` (a window of the system, or null).
    NativeDialog(const NativeDialogSpec& spec, void* owner, NativeDialogEvents& events);
    ~NativeDialog();
    NativeDialog(const NativeDialog&) = delete;
    NativeDialog& operator=(const NativeDialog&) = delete;

    // False when the system refused to make the dialog.
    bool IsMade() const;
    void* Window() const;

    void SetCaption(const std::wstring& text);
    void EnableDialog(bool enabled);
    void ShowDialog(bool shown);
    void Raise();
    void SetOwner(void* owner);
    // Paints what changed now, without taking the user's input off the queue.
    void PaintNow();

    void SetText(int control, const std::wstring& text);
    void Enable(int control, bool enabled);
    void Show(int control, bool shown);
    void Check(int control, bool checked);
    // True when the keyboard moved; a control that has it already keeps its caret.
    bool Focus(int control);
    void Select(int control, int from, int to);  // characters
    void ScrollCaret(int control);
    // A bar counting from 0 to `range`.
    void SetBar(int control, int range, int value);
    int BarValue(int control) const;

    // Shows the dialog and runs its loop until the model ends it. The model's keys come first;
    // what it leaves goes to the system's dialog manager (arrows in a radio group, Alt with a
    // label's letter) and to the controls.
    void RunModal();
    // The dialog is no longer run: the loop returns after the message in hand.
    void EndModal();

    class Impl;

private:
    std::unique_ptr<Impl> m_impl;
};

}  // namespace ferrolin
