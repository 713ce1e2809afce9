// Lessons no teacher wrote: from a seed, a lesson script of 10 to 40
// records drawn from every step type and action the runner routes, and the
// stand-in editor's scene that holds what the good records name (menu bar
// titles and their menus, Layers-panel rows, template pictures), laid out
// from the same seed. A given share of the records carries values outside
// the ranges a lesson holds (missing fields, words for numbers, off-screen
// points, unknown pictures, GBK names whose trail byte is 0x5C, long texts):
// their targets are nowhere on the screen. A good dialog-confirm record is
// led to its dialog by the menu item that opens it, and a good record of the
// dialog's fields or of its options-bar button is one of the dialog's steps
// (opened before it, confirmed after it); a bad one finds no dialog. Guided
// lessons get such groups too, the learner taking each of their steps.
// The same seed always gives the
// same lesson and scene, so a failing seed is replayed exactly.
#pragma once

#include <stdint.h>

#include <string>
#include <vector>

enum class LessonMode { Demonstration, Guided };

// What the scripted learner does in a guided step once its frame or hint is
// up: a click on the framed control, the shortcut's keys, a double click
// on the framed layer name, the new name typed and Enter, or (once the key
// hint is up) the key held, the frame that then comes clicked and the key
// let go, or (once the bubble is up) a right click on the canvas, or the open dialog's
// fields filled and its "确定" clicked, or (once the bubble is up) the open
// dialog's fields filled, left for the step after it to confirm, or (once the teacher's screenshot
// stands beside the open dialog) the dialog's "确定" clicked, or (once the
// bubble is up) each value box clicked and its value typed, Tab after each
// but the last, Enter after it, or (once the framed row and its drop place
// are up) the framed row dragged onto the drop place, or the framed
// drop-down (or menu button) clicked and then its framed item in the list
// (or menu) it opens, or the
// framed menu item clicked and then its dialog set beside the teacher's
// screenshot (with `fields`, the boxes' values typed before the "确定", also
// for ConfirmBesideTeacher), or (once the bubble is up, after a stray key)
// a click on a bare place of the editor at (atX, atY), or (once the key
// hint or the bubble is up) the keys held, a drag from `fields[0]` to
// `fields[1]` and the step panel's Done clicked, or (once the announcement
// is up) its next-step line clicked, Ctrl held at its hint, and a drag from
// `fields[0]` onto the other document's tab at `fields[1]` and back, let go
// at `fields[2]`, or (once the bubble is up, after a click at `wrongAt`) a
// double click at the marked point (atX, atY), or (once the submenu's parent
// is framed, after the pointer rested `wrongAt` away from the frame's
// middle) the pointer rested on the frame and the submenu's framed command
// clicked, or (once the bubble is up, after a click at `wrongAt`) the file
// dialog's row at `fields[0]` clicked and its button at `confirm`.
// ConfirmBesideLighting: once the teacher's picture of the lighting filter
// is up, a click on the filter dialog's other button at `wrongAt` (the
// picture stays), then its "确定" at `confirm`. ChooseFramedThenConfirm:
// once the frame is up, a click at `wrongAt` (the frame stays), then the
// frame clicked and the dialog's button at `confirm`.
// Watch: the step waits for nothing and hands on by itself, with its bubble
// (`bubbleSays`; the learner's wrong click on a bare place once it is up)
// or its log line (`logSays`).
enum class LearnerAction {
    None,
    ClickFrame,
    PressKeys,
    RenameFramed,
    ClickFrameHolding,
    RightClickCanvas,
    FillDialog,
    FillFields,
    ConfirmBesideTeacher,
    TypeValues,
    DragFrame,
    ChooseFromList,
    ChooseThenSetBesideTeacher,
    ClickBare,
    DragHolding,
    DragToOtherTab,
    DoubleClickPoint,
    DoubleClickFrame,
    ChooseFromSubmenu,
    ChooseFile,
    Watch,
    ConfirmBesideLighting,
    ChooseFramedThenConfirm
};

// A point on the screen.
struct ScreenPoint {
    int x = 0, y = 0;
};

struct GeneratedStep {
    std::string record;  // the record's value, GBK
    std::string kind;    // its type, or "M," and its action
    // "" for a record whose fields lie in their ranges; else the kind of
    // bad value it carries ("missing fields", "word for a number", ...).
    std::string bad;
    // The record names a control the scene shows (menu title, menu item,
    // row, picture): the step must find it.
    bool onScreen = false;
    // The record names a control (field 2) that is nowhere on the screen:
    // the step must not press anything.
    bool offScreen = false;
    LearnerAction learner = LearnerAction::None;
    std::string keys;      // xdotool key names for PressKeys ("ctrl+s"), the keys ClickFrameHolding and DragHolding hold (DragFrame: for its right drag)
    std::string hintKeys;  // the keys DragHolding holds at the key hint, before the drag
    std::string typed;     // what RenameFramed types (ASCII letters)
    // A line the stand-in editor logs once the learner's right action has
    // reached the control the record names ("rename 0 sky"), or "".
    std::string editorSees;
    int atX = 0, atY = 0;  // where RightClickCanvas clicks
    // FillDialog's and TypeValues' fields (their points and values) and the
    // button that confirms them; DragHolding's start and end.
    std::vector<ScreenPoint> fields;
    std::vector<std::string> values;
    ScreenPoint confirm;
    // Where the learner's wrong click lands when the step names a place of
    // its own for it (a bare place of the open dialog).
    ScreenPoint wrongAt;
    // The teacher's screenshot the step shows beside its dialog: a file of
    // the lesson's screenshot folder (截图\vesk), written before the lesson.
    std::string teacherPicture;
    // What a step that waits for nothing shows while it runs: a part of its
    // bubble's text, a part of a line of its own in the client's log ("" for
    // none).
    std::string bubbleSays, logSays;
    int wrongActions = 0;  // the learner's wrong actions before the right one
    int learnerDelayMs = 0;  // how long the learner reads the bubble first
    // In a demonstration the learner moves the mouse while the step runs.
    bool takeover = false;
    // The step's record names the editor's dialog: its input may go there.
    bool namesDialog = false;
    // Lines the editor logs once a demonstration has done the step: a
    // field of the dialog holding its value at the step's end ("panelfield
    // 0 1 37": the field's last text then), an effect ("effect front 0").
    std::vector<std::string> demoSees;
    // The mode the runner runs the step in: the lesson's, but guided after
    // a drag into another document, whose step ends a demonstration (the
    // lessons written for it go on guided).
    LessonMode mode = LessonMode::Demonstration;
};

// The template pictures the scene paints (below findpic, written by the
// test before the editor starts) and what the recognition must read.
struct SceneTemplate {
    std::string file;  // "150.bmp", or in a folder of findpic ("渐变工具2\3.bmp")
    unsigned pattern;
    int width = 20, height = 16;
};

struct LessonScene {
    std::string scenario;  // the stand-in editor's scenario (INI, GBK)
    std::vector<SceneTemplate> templates;
    std::string dictionary;  // every character the scene's texts hold
    int panelLeft = 0, panelTop = 0;  // the Layers panel's top-left corner
    // The gradient preset the scene paints (0: none) and its line of
    // button_name.ini (the name the step shows), written before the editor starts.
    int gradientPreset = 0;
    std::string gradientPresetName;
    // A file of the course's material folder, made before the editor
    // starts ("" for none).
    std::string materialFile;
    // Lines of button_name.ini (section, key, the button's name) and
    // whether a placed picture is chosen in the Place dialog (the marker
    // .\open_pic.ini there through the lesson).
    struct ButtonName {
        std::string section;
        int number;
        std::string name;
    };
    std::vector<ButtonName> buttonNames;
    bool placeByDialog = false;
    // The editor's floating dialog ("PSFloatC", hidden at first): the last
    // item of the first menu opens it (and a button on the options bar, in a
    // lesson that presses it), its "确定" closes it. Empty when the
    // scene has no room for it.
    std::string dialogTitle;
    int dialogLeft = 0, dialogTop = 0, dialogWidth = 0, dialogHeight = 0;
};

// The window class of the scene's dialog, as the editor's floating dialogs.
extern const char kSceneDialogClass[];

struct GeneratedLesson {
    uint32_t seed = 0;
    LessonMode mode = LessonMode::Demonstration;
    std::vector<GeneratedStep> steps;
    LessonScene scene;
    // The learner acts at once: the keys typed and the frame clicked as
    // soon as the hint or frame is up, the wrong action right before.
    bool atOnce = false;
};

// badPercent: the share of records with bad values (0 to 100). The screen's
// size bounds the scene and tells an off-screen point from one on it.
GeneratedLesson GenerateLesson(uint32_t seed, LessonMode mode, int badPercent, int screenWidth, int screenHeight);

// A guided lesson, in the seed's scene, of every kind of step the scripted
// learner acts on (menu titles and items, rows, pictures, every shortcut,
// the layer renames, an eye, a Ctrl and a Shift click on a row), each but a
// menu's item after one wrong action; at a person's pace, or at once.
GeneratedLesson GenerateCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);
// A second guided lesson, in the seed's menus and rows, of the value steps:
// the brush panel's boxes read by text recognition, a number property of
// each page of the brush settings panel and a box each of the Character
// and the Paragraph panel, each after a wrong value typed into its first
// box; at a person's pace, or at once.
GeneratedLesson GenerateValuesCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);
// A guided lesson, in the seed's scene, of the row clicks with keys held
// (Alt on a label, the selection and clipping-mask clicks), each after one
// wrong click.
GeneratedLesson GenerateHeldKeyCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);
// A guided lesson, in the seed's menus and rows and a floating document
// view, of the clicks at a point the step marks: the view's bare face
// clicked (it comes in front), then the double click at the record's offset
// from its corner; each after a wrong action.
GeneratedLesson GenerateClicksCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// A guided lesson, in the seed's menus and rows and a white document view,
// of the canvas drags with no key or one held, each after one wrong drag
// (without the key, or on a bare place when there is none or a hint asked
// for it first): the learner holds the key, drags from the bubble's place
// and presses the step panel's Done. The same of the drags with two keys
// held, then the layer dragged into another document (after a drag let go
// where it started).
GeneratedLesson GenerateDragsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);
GeneratedLesson GenerateTwoKeyDragsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// A guided lesson, in the seed's menus and rows and a white document view,
// of the canvas tool click (after a wrong click on a bare place, the click
// at the bubble's place and the step panel's Done), then of the drags in a
// dialog and its set as a whole: the dialog opened through the first menu,
// its box set after the teacher's screenshot beside it and "确定" clicked,
// after one wrong click on its bare face.
GeneratedLesson GenerateCanvasCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// A guided lesson, in the seed's menus and rows, of the steps in the
// editor's panels and pickers (the toolbox's colour swatches, a small
// pop-up panel's swatch, a gradient preset), each after
// one wrong click on a bare place.
GeneratedLesson GeneratePanelsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// A guided lesson, in the seed's menus and a Layers panel of a group, a
// masked layer, one with a smart filter and the panel's buttons, of the
// panel's own steps (the style line's double click, the smart filters' eye;
// a mask onto another row, with Alt copied; a row into the group; rows onto
// the mask, new-group and delete buttons), each after one wrong action.
GeneratedLesson GenerateLayersCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// A guided lesson, in the seed's menus and rows, of the steps on the
// editor's own controls and dialogs: a value typed into an options-bar
// field and into the Layers panel's opacity field, the blend-mode list
// opened and a mode chosen, a shape of the shape tool's pop-up panel, the
// options bar's dialog button pressed and its dialog confirmed beside the
// teacher's screenshot; each after one wrong action.
GeneratedLesson GenerateDialogsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// A guided lesson, in the seed's menus and rows and a History panel, of the
// commands two levels down the first menu ("2S|S", "2S|S|TS"), each after
// the learner's pointer rested on the wrong item first, and of the history
// brush's source box at a state, after a wrong click on a bare place.
GeneratedLesson GenerateMenusCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// A guided lesson, in the seed's menus and rows and a filter gallery, of its
// effect-layer buttons, a line of text, a category's folder and a filter's
// thumbnail (each after one wrong click on a bare place) and a slider's
// value (after a wrong 0 typed), then of
// the steps that wait for nothing (the teacher's own clicks, drags and
// presses in a floating panel,
// the wheel, a dialog dragged by an offset, the Space drag, the colour
// samples, a picture moved to where another shows), those with a bubble
// after one wrong click on a bare place.
GeneratedLesson GenerateHandOnCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// A guided lesson, in the seed's menus and rows, of the steps in the
// editor's pop-ups and in the dialogs its filters and commands open: a
// brush preset in its picker, an options-bar button, a filter dialog's
// drop-down item, the lighting filter confirmed beside the teacher's
// picture, a material picture placed through the Place dialog; each after
// one wrong click.
GeneratedLesson GeneratePopupsCoverageLesson(uint32_t seed, bool atOnce, int screenWidth, int screenHeight);

// The lesson script: section [vesk], records vesk1.. and veskNUM (GBK, CRLF).
std::string LessonScript(const GeneratedLesson& lesson);

// Every step type and action the generator draws from ("K", "M,S", ...): the
// runner's route tables, each name once.
const std::vector<std::string>& GeneratedKinds();

// "demo" or "guided".
const char* ModeName(LessonMode mode);
