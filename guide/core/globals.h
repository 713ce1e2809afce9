// The guide client's process-wide state: every global that the core, the
// Photoshop interface, the guidance, the runner and the windows share.
//
// Every one of them is safe to touch from any thread:
//  - integer flags, counters and handles are std::atomic: a plain store or load
//    (`g_StopVoice = 1; if (g_StopVoice)`) is one atomic access, so the polling
//    waits see each change as it is made;
//  - text, rectangles and the document model are SharedValue: each read
//    copies the value out and each write copies it in under one lock, and a
//    change that reads and writes in one step goes through Update;
//  - a reader or writer of the document model that needs it unchanged across
//    several steps (a layer recording thread, the snapshot savers) also holds
//    g_LayerInfoMutex, the layer-model lock (LayerModelLock below).
// Initial values are those the program starts with; the start-up and the
// lesson runner set the rest.
#pragma once

#include <windows.h>

#include <atomic>

#include "carray.h"
#include "cstring.h"
#include "geometry.h"
#include "menu_list.h"
#include "records.h"
#include "shared_value.h"

class CMainWnd;

// ---- Folders, files and the lesson script ---------------------------------
extern SharedValue<CString> g_AppDir;            // "."; program folder (findpic, voice)
extern SharedValue<CString> g_DataDir;           // "."; lesson data folder (截图, voice\小白模式, findpic)
extern SharedValue<CString> g_CourseIniPath;     // ""; the current lesson script
extern SharedValue<CString> g_CourseIniSection;  // "vesk"; the script's section and key prefix
extern SharedValue<CString> g_SnapshotDir;       // ""; Documents\vesk\noob\ (ends with '\')
extern SharedValue<CString> g_InstallDir;        // ""; install folder from the URL-protocol registration
extern SharedValue<CString> g_DrawLineIniPath;   // ".//findpic//draw_line.ini"; line-drawing steps
extern SharedValue<CString> g_YangshiIniPath;    // ".//findpic//yangshi.ini"; layer-style pages
extern SharedValue<CString> g_AdjustLayerIniPath;  // ".//findpic//tiaozhengtuceng.ini"; adjustment-layer pages
extern SharedValue<CString> g_CourseDataRoot;    // ""; data drive "X:" or the Documents folder
extern SharedValue<CString> g_CourseName;        // ""; course folder name under Vesk\PS
extern SharedValue<CString> g_CoursePath;        // ""; course argument of the command line (no '#' suffix)
extern SharedValue<CString> g_CurrentLessonName;  // ""; name of the current lesson

// ---- Start-up, course package and downloads --------------------------------
extern std::atomic<CMainWnd*> g_MainWnd;         // null until the start-up makes the main bar
extern std::atomic<int> g_NoobMode;              // 0; 1 "#Noob", 2 "#NoobBack"
extern SharedValue<CString> g_NoobLesson;        // ""; novice lesson of the tool the last bubble text named
extern std::atomic<int> g_PackageDownloadNeeded;  // 0
extern SharedValue<CString> g_str_down_load_addr;  // ""; address of the course package
extern std::atomic<int> g_SlidesDownloadNeeded;  // 0
extern SharedValue<CString> g_SlidesUrl;         // ""
extern SharedValue<CString> g_font1_download_url;  // ""
extern SharedValue<CString> g_font1_name;        // ""
extern SharedValue<CString> g_font2_download_url;  // ""
extern SharedValue<CString> g_font2_name;        // ""
extern SharedValue<CString> g_font2_data_siaze;  // ""; kept with the lesson state under this spelling
extern SharedValue<CString> g_font3_download_url;  // ""
extern SharedValue<CString> g_font3_name;        // ""
extern std::atomic<int> g_CourseUnpacked;        // 0; 1 once the course package is unpacked
extern std::atomic<int> g_CourseUnpackResult;    // 0; with g_CourseUnpacked: 1 unpacked, 0 failed

// ---- Display --------------------------------------------------------------
extern std::atomic<double> g_DisplayScalePercent;  // 100.0; AppliedDPI x 1.041666
extern SharedValue<CRect> g_PhotoshopRect;       // Photoshop's main window rectangle at lesson start

// ---- Lesson progress and modes --------------------------------------------
extern std::atomic<int> g_CurrentStep;           // 1; 0-based index of the step in progress
extern std::atomic<int> g_StepCount;             // -1; steps of the lesson
extern std::atomic<int> g_NewbieMode;            // 1; 1 in a novice lesson
extern SharedValue<CString> g_step_name;         // ""; label of the step after which to resume
extern std::atomic<int> g_bRadio;                // 0; 1 while the step is a teacher demonstration
extern std::atomic<int> g_DemoMayRun;            // 1; cleared when the learner takes over
extern std::atomic<int> g_HintsEnabled;          // 1; spoken and shown hints on
extern std::atomic<int> g_go_next_step;          // 0
extern std::atomic<int> g_b_make_i_to_add;       // 0

// ---- Requests and flags between threads and windows ------------------------
extern std::atomic<int> g_StopVoice;             // 0; 1 cuts the voice prompt short
extern std::atomic<int> g_PauseRequest;          // 0
extern std::atomic<int> g_RedoStepRequest;       // 0
extern std::atomic<int> g_IgnoreLearnerClicks;   // 0; the mouse hook only stops the voice
extern std::atomic<int> g_HistoryChoicePending;  // 1; step-back threads wait while 1
extern std::atomic<int> g_StepPanelShown;        // 0
extern std::atomic<int> g_StepConfirmed;         // 0
extern std::atomic<int> g_DoneButtonsShown;      // 0
extern std::atomic<int> g_KeepDoneButton;        // 0
extern std::atomic<int> g_TipConfirmed;          // 0
extern std::atomic<int> g_ShortcutTipShown;      // 0
extern std::atomic<int> g_FinishRequest;         // 0
extern std::atomic<int> g_ReplayRequest;         // 0
extern std::atomic<int> g_SkipRequest;           // 0
extern std::atomic<int> g_TeacherBarShown;       // 0
extern std::atomic<int> g_TransEntered;          // 0; 1 once the down marker was reached or hidden
extern std::atomic<int> g_TransUpEntered;        // 0; the same for the up marker
extern std::atomic<int> g_LightingPicturesShown;  // 0; 1 while the lighting-effects teacher picture is open
// Hand-overs between consecutive steps that choose an item by its text.
extern std::atomic<int> g_ListJustOpened;        // 0; 1: the step before opened a list or a button's menu (its item is framed as a list entry)
extern std::atomic<int> g_ContextMenuOpened;     // 0; 1: the step before opened a context menu or flyout (a miss runs it again)
extern std::atomic<int> g_DefaultTipPending;     // 0; 1 after an item's default bubble, 0 after a novice one
extern std::atomic<int> g_CopiedLayerStyle;      // 0; yangshi_t of the layer style copied last
extern std::atomic<int> g_PaintOnMask;           // 0; 1: canvas painting goes to the layer mask (the layer pick of action S, the picture click)
extern std::atomic<int> g_LocateRowsByWatcher;   // 0; 1 (for good): layer rows are placed by the row locator thread

// ---- Voice prompts and the main bar's course preparation -------------------
// The players' switches (see guide/mainwnd/voice/voice_playback.h); g_VoiceOn,
// g_VoicePack and g_GuidedVoiceOn above are theirs too.
extern SharedValue<CString> g_UserDataDir;       // ""; <Documents>\vesk: root of the voice packs
extern std::atomic<int> g_StepVoiceOn;           // 1; 0 silences the current step's prompts
extern std::atomic<int> g_VoiceCutShort;         // 0; 1 when a guided prompt was cut short
extern std::atomic<int> g_VoiceDone;             // 0; 1 when PlayVoiceFile's prompt ended or was missing;
                                                 // VoiceThread clears it before it plays (its file-done flag)
extern std::atomic<int> g_VoiceThreadBusy;       // 0; 1 while VoiceThread plays a voice file
extern std::atomic<int> g_HoldKeyVoiceStop;      // 0; 1 ends HoldKeyVoiceThread (cleared at every step start)
extern std::atomic<int> g_PromptPauseMs;         // 500; pause between prompts; 0 after a prompt not played
extern std::atomic<int> g_FontTitlePhase;        // 0; phase 0..3 of the title animation while fonts install
// The voice-prompt editor's page prompt (layer-style or adjustment-layer page).
extern std::atomic<int> g_PageStepActive;        // 0; 1 once a dialog-page step has shown itself
extern SharedValue<CString> g_PagePromptVoiceName;  // ""; voice file name of the page prompt
extern SharedValue<CString> g_PagePromptText;    // ""; its text
// 1 while the lesson runner asks its end-of-lesson question: a message box
// made meanwhile offers "再练一遍".
extern std::atomic<int> g_ShowPlayAgain;         // 0

// ---- Document model -------------------------------------------------------
extern SharedValue<CFileInfoArray> g_DocumentList;  // one File_info per open document
extern SharedValue<CLayerInfoArray> g_SelectedLayers;
extern SharedValue<File_info> g_FileInfo;        // the document registered last
// The layer-model lock: an unnamed mutex, made with the process (so a holder
// never waits on a null handle) and never replaced. Holders wait without a
// time limit; a thread that holds it may take it again.
extern const HANDLE g_LayerInfoMutex;
extern SharedValue<CString> g_file_name_wenjian;  // ""; current document's name
extern SharedValue<CString> g_file_name_str;     // ""; document registered last
extern SharedValue<CString> g_doing_layer;       // ""; layer being worked on
extern std::atomic<int> G_NUM;                   // 0; order number of that layer
extern std::atomic<int> G_select_few_layer;      // 0; non-zero during a multiple selection
// 1; 0 while a layer-selection step's novice tip stands for the bubbles of
// the Ctrl and Shift layer clicks that follow it (they show none of theirs).
extern std::atomic<int> g_LayerClickTipOn;
// 0; 1 after the Layers panel's button picture 图层\12, 2 after 图层\13 (a
// new mask's row is taller: the Alt click searches its label from higher up).
extern std::atomic<int> g_LastLayersPanelButton;
extern SharedValue<CString> G_str_num_last_operate;  // ""
extern SharedValue<CString> g_CurrentToolId;     // ""; decimal id of the tool selected last
extern SharedValue<CList<Pic_str_int, const Pic_str_int&>> g_PicList;  // tool number and picture, file order
extern SharedValue<CArray<int, int>> g_DocumentTabPositions;  // x of each document tab, left to right

// ---- Geometry and step values kept with the lesson state -------------------
extern std::atomic<int> g_standard_x;            // 0; offset added to recorded coordinates
extern std::atomic<int> g_standard_y;            // 0
extern std::atomic<int> G_tuceng_begin_x;        // 0; Layers-panel anchor (icon x - 15)
extern std::atomic<int> G_tuceng_begin_y;        // 0; (icon y + 22); 0: not found yet
extern std::atomic<int> g_ps_huabu_width;        // 0; canvas size from the status bar
extern std::atomic<int> g_ps_huabu_height;       // 0
extern SharedValue<CString> g_str_last_map_name;  // ""
extern SharedValue<CString> g_strYangShiName;    // ""; layer style or adjustment of the step
extern std::atomic<int> g_PageStepNumber;        // 0; step number s of the dialog-page records ("vesk_<s>")
extern std::atomic<int> g_show_dia;              // 0
extern std::atomic<int> g_press_key_time_t;      // 0; press counter of the shortcut step
extern std::atomic<int> g_shisheqi_exist;        // 0
extern std::atomic<int> g_b_check_yalidaxiao;    // 0
extern SharedValue<CString> str_fast_key_name;   // ""
// The key combination ("%d,%d,%d") the key-checking threads wait for; empty
// until a shortcut step sets it.
extern SharedValue<CString> g_key_press_name;

// ---- Menus ----------------------------------------------------------------
extern SharedValue<CMenuList> g_MenuList;        // from MenuList.ini, file order

// ---- Photoshop interface: screen, plug-in start and the mouse hook ---------
extern std::atomic<int> g_ScreenWidth;           // 0; SM_CXFULLSCREEN, set at start-up
extern std::atomic<int> g_ScreenHeight;          // 0; SM_CYFULLSCREEN, set at start-up
// Layers-panel row metrics: row height, name top to row top, label offset,
// thumbnail width (layer_model.h); measured by the Layers-panel calibration.
extern std::atomic<int> g_LayerRowMetrics[4];    // 36, 11, -4, 35
extern std::atomic<int> g_PhotoshopReady;        // 0; 1 once the start-up thread has prepared Photoshop
extern std::atomic<int> g_LeftButtonDown;        // 0; 1 while the learner holds the left button (hook)
// The learner's left presses the hook has seen: a press that came and went
// while a window's thread was busy is still counted.
extern std::atomic<int> g_LeftPresses;           // 0
// The learner's left double clicks (hook): their count, and where the last
// one's second press landed (written before the count).
extern std::atomic<int> g_LeftDoubleClicks;      // 0
extern std::atomic<int> g_LeftDoubleClickX, g_LeftDoubleClickY;
extern std::atomic<int> g_FrameClicked;          // 0; 1 when a click ended the menu-frame wait (hook)
extern std::atomic<int> g_KeepTipOnClick;        // 0; 1: the hook leaves the step bubble up
extern std::atomic<int> g_TipAwaitsNext;         // 0; 1 while the bubble shows its next-step line
// 1; guided-mode prompts of the step are wanted: the runner sets it at every
// step start, a learner's click during a guided step clears it, and the voice
// players skip guided prompts while it is 0.
extern std::atomic<int> g_GuidedVoiceOn;
extern std::atomic<int> g_DragToOtherDocActive;  // 0; 1 while a drag into another document is guided
extern std::atomic<int> g_DemoTakenOver;         // 0; 1 after the learner took over a demonstration
extern std::atomic<int> g_GradientStopClickX;    // -1; x of a press in the gradient editor's stop strip
extern std::atomic<int> g_ShadowRestoreMainPic;  // 0; 1 asks the comparison window for its main picture
// null; the window the next teacher picture or comparison window docks beside
// (the screenshot viewer "ScreenShotWnd", then the comparison window itself).
extern std::atomic<HWND> g_ComparisonWnd;
extern std::atomic<int> g_ComparisonOpen;        // 0; 1: a teacher-screenshot step opens no comparison window
extern std::atomic<int> g_bAdjustPicUntouched;   // 0; cleared by every left press
extern std::atomic<int> g_AdjustPicShown;        // 0; 1 while the adjustment-layer teacher picture is up
extern std::atomic<int> g_bAdjustAllPagesSeen;   // 0; 1 once every page of that picture was shown
extern std::atomic<int> g_CollapseHintShown;     // 0; 1 while the "缩进" hint frames the properties panel's corner
extern std::atomic<int> g_TeacherShotShown;      // 0; 1 while a runner's teacher screenshot is up
extern std::atomic<int> g_WaitNextStepButton;    // 0; 1 while the runner waits for the bubble's next-step button
extern std::atomic<int> g_StepBackEnabled;       // 1; the bubble offers its step-back button
// Per-step flags the lesson runner's preamble resets at every step.
extern std::atomic<int> g_StepHasResultPic;      // 0; 1: the step panel shows the teacher's result picture
extern std::atomic<int> g_InHistoryRange;        // 0; 1: the step lies in the range a rollback asks to redo
extern std::atomic<int> g_HookClickSeen;         // 0; set by the mouse hook during a step
extern std::atomic<int> g_KeyActivity;           // 0; set by the window watcher during a step
extern std::atomic<int> g_RollbackWatcherPaused; // 0; 1 while the runner guides the History panel itself
extern std::atomic<int> g_PlacingMaterial;       // 0; 1 while material is placed from Explorer
extern std::atomic<int> g_bGradientEditorOpen;   // 0; 1 while the gradient editor is open beside the properties panel
extern std::atomic<int> g_VoiceOn;               // 0; 1 once a lesson has started
extern std::atomic<int> g_VoicePack;             // 0; 0 female, 1 male, other Cantonese

// Holds g_LayerInfoMutex for a scope.
class LayerModelLock {
public:
    LayerModelLock() { WaitForSingleObject(g_LayerInfoMutex, INFINITE); }
    ~LayerModelLock() { ReleaseMutex(g_LayerInfoMutex); }
    LayerModelLock(const LayerModelLock&) = delete;
    LayerModelLock& operator=(const LayerModelLock&) = delete;
};
