// Each generator's settings as data: the controls of its window in the
// order they are read, with the key quillon-gen and the web page use, the
// caption the window shows, the kind of control, its start value and its
// number check. The windows keep their own layouts; this is what the other
// front ends build from.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "snippet/NumberChecks.h"

namespace quillon {

enum class ControlKind {
    Line,        // single-line box
    MultiLine,   // text box; line breaks become CR LF
    Number,      // single-line box holding a number, with its check if any
    List,        // combo box: entries, editable or not
    Check,       // check box: start "true" or "false"
    Radio,       // radio group: entries are the values, entryLabels the captions
    Colour,      // a box (with or without colour entries) and a picker writing "r,g,b"
    FileName,    // a box with a Browse button; the tag holds the name as typed
    Slider,      // a whole number from min to max
    Transition,  // a frame's transition code, made from the transition table
    SubForm,     // a dialog of its own (the button's properties), absent until confirmed
    Rows,        // a list of rows, each with the fields below (frames, billboard images)
    Names,       // a list of file names (the animation wizard's images)
    Project,     // a project file opened from the File menu
};

std::string_view controlKindName(ControlKind kind);

// How a control looks while another control (shownWith) holds one value.
struct ShownFor {
    std::string value;
    std::string label;
    int min = 0;    // sliders only
    int max = 0;
    int start = 0;
};

struct Control {
    std::string key;
    std::string label;  // the caption as the window shows it, access keys removed
    ControlKind kind = ControlKind::Line;
    std::string start;  // the text at opening; "true"/"false" for check boxes; a slider's number
    std::string group;  // the frame or page it sits in, when it has one
    std::string name;   // the window's control (object name), "Text13"
    std::vector<std::string> entries;      // lists and colour boxes; radio values
    std::vector<std::string> entryLabels;  // radio captions
    bool editable = true;                  // lists: a typed text is kept
    const NumberCheck* check = nullptr;    // number fields
    int min = 0;                           // sliders
    int max = 0;
    std::string filter;  // file names: the Browse dialog's filter
    // Shown only while the control with this key holds one of shownFor's
    // values; the caption (and a slider's range) then follows that value.
    std::string shownWith;
    std::vector<ShownFor> shownFor;
    std::vector<Control> fields;  // sub-forms and rows
};

struct GeneratorForm {
    std::string name;    // quillon-gen's name, "typewriter"
    std::string title;   // the window's caption
    std::string window;  // the window's form name, "Typer"
    std::string caption;  // the main window's caption for it, "Typewriter Applet"
    std::string summary;  // and what the main window says of it
    bool wholePage = false;  // writes a complete page (the script pages)
    std::vector<Control> controls;
};

// Every generator, in the order of the main window's list.
const std::vector<GeneratorForm>& generatorForms();
const GeneratorForm* findGeneratorForm(std::string_view name);
const Control* findControl(const std::vector<Control>& controls, std::string_view key);

// What is wrong with a description (repeated keys, start values their own
// check or range refuses, lists without entries...); empty when nothing.
std::vector<std::string> formProblems(const GeneratorForm& form);

}  // namespace quillon
