// The double click on a Layers-panel row ("LS"): the row's kind (field 6)
// decides where the frame goes and what the bubble says; the learner's
// double click is awaited, or the demonstration makes it. The Background
// layer's double click opens the New Layer dialog: the learner is pointed at
// it and shown the teacher's screenshot of it beside it (until the editor's
// pointer is no longer busy), and the layer's new name read from its row goes
// into the document model.
#include "layer_clicks.h"

#include <stdlib.h>

#include "bring_photoshop.h"
#include "bubble_placers.h"
#include "finders.h"
#include "globals.h"
#include "highlight_writers.h"
#include "idioms/step_idioms.h"
#include "idioms/teacher_screenshot_wait.h"
#include "layer_model.h"
#include "log_file.h"
#include "loop/lesson_runner.h"
#include "models/current_document.h"
#include "overlay_requests.h"
#include "plugin_wrappers.h"
#include "simulated_input.h"
#include "teacher/comparison_request.h"
#include "voice_playback.h"

namespace {

const char kRowNameColour[] = "c5c5c5-505050";
const int kStyleRowRise = 20;                 // the style row's search starts above its recorded offset

struct DoubleClick {
    explicit DoubleClick(LessonRunner& r) : runner(r), number(r.step_index + 1) {}
    LessonRunner& runner;
    int number;
    CString field2, searched, kindText;
    CString rowName;  // field 2 after its first '|' (the Background layer's new name), else all of it
    int offset = 0;  // field 5
    DoubleClickKind kind;
    bool found = false;
    POINT at = {0, 0};     // the found text's top-left
    POINT place = {0, 0};  // X, Y: the row's place
};


bool Clipped(const DoubleClick& d)
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    const int rowHeight = g_LayerRowMetrics[kRowHeight];
    return FindPic(d.place.x - 200, d.place.y - 20, g_ScreenWidth, d.place.y + rowHeight + 20,
                   AppFindpicList({"剪贴蒙版.bmp", "剪贴蒙版2.bmp"}), "000000", 1.0, 0, &x, &y) >= 0;
}

void LocateAndFrame(DoubleClick& d)
{
    const int top = d.kindText == "L|LBD|YS" ? d.offset + G_tuceng_begin_y - kStyleRowRise : 100;
    d.found = FindNumberedRowLabel(CRect(0, top, g_ScreenWidth, g_ScreenHeight), d.searched, d.at);
    if (!d.found) {
        g_LogFile.Log("step %d: the row \"%s\" of record %s is not in the Layers panel; nothing is framed", d.number,
                      d.searched.Left(60).GetString(), StepRecordKey(d.number).GetString());
        return;
    }
    d.place = {d.at.x, d.at.y + 7 - g_LayerRowMetrics[kRowTopOffset]};
    const CRect frame = DoubleClickFrame(d.kind, d.place.x, d.place.y, G_tuceng_begin_x, d.kind.clipShifts && Clipped(d),
                                         g_LayerRowMetrics[kRowHeight], g_LayerRowMetrics[kThumbnailWidth]);
    WriteMenuRectBmp14(frame.left, frame.top, frame.Width(), frame.Height());
}

void PromptDoubleClick(const DoubleClick& d)
{
    const bool atRow = d.kindText == "L|LBD";
    g_LayerTipPoint = {atRow ? d.place.x : d.place.x - 20, d.place.y};
    if (g_NewbieMode && !TipField(TipKind::During, d.number, 7).IsEmpty()) {
        // The tip's title is the row's kind, as the lessons record it.
        g_LayerTipPoint = d.place;
        PlayDuringTip(d.number, PlaceAtLayerTipPoint, PositionParse::NumberFirst);
        return;
    }
    ShowLineTip(g_LayerTipPoint.x, g_LayerTipPoint.y, d.kind.text, d.kind.title);
    SpeakPhrases({"双击", d.kind.firstPiece});
    if (d.kind.lastPiece.IsEmpty()) return;
    StepPause(g_PromptPauseMs);
    PlayVoicePrompt(d.kind.lastPiece);
}

bool NewLayerDialogShown()
{
    VARIANT x, y;
    VariantInit(&x);
    VariantInit(&y);
    const CString ok = AppFindpicList({"确定按钮5.bmp", "确定按钮2.bmp", "确定按钮3.bmp", "确定按钮4.bmp"});
    if (FindPic(0, 0, g_ScreenWidth, g_ScreenHeight + 20, ok, "303030", 0.9, 0, &x, &y) < 0) return false;
    char cls[64] = "";
    GetClassNameA(GetForegroundWindow(), cls, sizeof cls);
    return lstrcmpA(cls, "PSFloatC") == 0;
}

// The learner sets the New Layer dialog after the teacher's and confirms it.
void GuideNewLayerDialog(const DoubleClick& d)
{
    g_GuidedVoiceOn = 1;
    if (g_HintsEnabled) {
        g_KeepTipOnClick = 1;
        ShowLineTipAtPhotoshopDialog(g_standard_x, g_standard_y, "参照左侧老师截屏，设置红框标注参数，然后点确定按钮",
                                     "参考老师对话框");
    }
    ComparisonRequest comparison;
    comparison.picture = ComparisonPicture(d.runner.screenshot_dir, NextStepLabelFrom(d.number + 1));
    comparison.pageName = d.rowName;
    g_LogFile.Log("step %d: the New Layer dialog is set after the teacher's %s", d.number,
                  comparison.picture.GetString());
    OpenComparisonWindow(comparison);
    g_ComparisonOpen = 0;
    WaitDialogBusyCursor();
    BringPhotoshopToFront();
    StepPause(300);
    RestoreChineseLayout();
    DestroyComparisonWindow();
}

// The Background layer's new name, read from its row, for the layer that
// field 2's number names.
void RecordBackgroundName(const DoubleClick& d)
{
    G_NUM = atoi(d.field2);
    StepPause(500);
    const int rowHeight = g_LayerRowMetrics[kRowHeight];
    const CString name = Ocr(d.place.x - 30, d.place.y - 5, GetSystemMetrics(SM_CXSCREEN) - 10, d.place.y + rowHeight,
                             kRowNameColour, 1.0);
    if (name.IsEmpty()) {
        g_LogFile.Log("step %d: no name could be read from the row; the layer model is kept", d.number);
        return;
    }
    g_doing_layer = name;
    File_info document;
    int index = -1;
    if (!CurrentDocumentCopy(document, &index)) return;
    CLayerInfoArray& layers = document.layer_info;
    bool renamed = false, nameTaken = false;
    for (int i = 0; i < layers.GetSize(); ++i) {
        if (layers[i].layer_order_num == G_NUM && !renamed) {
            layers[i].last_name = layers[i].current_name;
            layers[i].current_name = name;
            CLayerInfoArray selected;
            selected.Add(layers[i]);
            g_SelectedLayers = selected;
            renamed = true;
        } else if (layers[i].current_name == name) {
            nameTaken = true;
        }
    }
    // Two rows of one name: the screen text no longer tells them apart.
    if (renamed && nameTaken) g_LocateRowsByWatcher = 1;
    StoreDocument(index, document);
}

void DoubleClickAfterTip(const DoubleClick& d)
{
    g_LayerTipPoint = d.place;
    AfterTipForm form;
    form.placer = [](int position, const CString& text, const CString& title) {
        if (position == 2 || position == 4) ShowLineTipWhenPhotoshopActive(1, 1, text, title);
        else if (position == 3) ShowLineTip(G_tuceng_begin_x, G_tuceng_begin_y, text, title);
        else if (position == 1) PlaceAtLayerTipPoint(position, text, title);
    };
    form.finishBar = true;
    form.tail = AfterTipForm::B;
    PlayAfterTip(d.number, form);
}

}  // namespace

RunnerState RunLayerDoubleClick(LessonRunner& runner)
{
    {
        LayerModelLock lock;
        DoubleClick d(runner);
        d.field2 = StepField(d.number, 2);
        d.searched = StepField(d.number, 3);
        d.kindText = StepField(d.number, 6);
        d.offset = atoi(StepField(d.number, 5));
        d.kind = DoubleClickKindOf(d.kindText, d.field2);
        d.rowName = d.field2.Mid(d.field2.Find('|') + 1);
        if (!d.kind.known) {
            g_LogFile.Log("step %d: record %s names no row kind the double click knows (\"%s\"); the step ends",
                          d.number, StepRecordKey(d.number).GetString(), d.kindText.Left(40).GetString());
        } else {
            UseDict(1);
            LocateAndFrame(d);
            PromptDoubleClick(d);
            if (g_bRadio) {
                StepPause(300);
                // A takeover during the move has rewound the step already
                // (a check after it would pass): the row is not clicked.
                if (d.found && (TakenOver() || MoveCursorHumanlike(d.at.x + 7, d.at.y + 7) == 2))
                    return RunnerState::RedoStep;
                if (d.found) {
                    StepPause(300);
                    if (TakenOver()) return RunnerState::RedoStep;
                    if (SimulateDoubleClick() == 2) return RunnerState::RedoStep;
                }
            } else {
                // A redo asked for meanwhile ends the wait: the step runs again.
                if (WaitFrameHidden(FrameWait::RedoCheckOnly)) return RunnerState::RedoStep;
                StepPause(500);
                if (d.kind.background && d.found) {
                    if (NewLayerDialogShown()) GuideNewLayerDialog(d);
                    RecordBackgroundName(d);
                }
                DoubleClickAfterTip(d);
            }
        }
        StepPause(500);
    }
    return RunnerState::CommonStepTail;
}
