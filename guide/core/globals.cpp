#include "globals.h"

SharedValue<CString> g_AppDir(".");
SharedValue<CString> g_DataDir(".");
SharedValue<CString> g_CourseIniPath;
SharedValue<CString> g_CourseIniSection("vesk");
SharedValue<CString> g_SnapshotDir;
SharedValue<CString> g_InstallDir;
SharedValue<CString> g_YangshiIniPath(".//findpic//yangshi.ini");
SharedValue<CString> g_AdjustLayerIniPath(".//findpic//tiaozhengtuceng.ini");
SharedValue<CString> g_CourseDataRoot;
SharedValue<CString> g_CourseName;
SharedValue<CString> g_CoursePath;
SharedValue<CString> g_CurrentLessonName;

std::atomic<CMainWnd*> g_MainWnd(nullptr);
std::atomic<int> g_NoobMode(0);
std::atomic<int> g_PackageDownloadNeeded(0);
SharedValue<CString> g_str_down_load_addr;
std::atomic<int> g_SlidesDownloadNeeded(0);
SharedValue<CString> g_SlidesUrl;
SharedValue<CString> g_font1_download_url;
SharedValue<CString> g_font1_name;
SharedValue<CString> g_font2_download_url;
SharedValue<CString> g_font2_name;
SharedValue<CString> g_font2_data_siaze;
SharedValue<CString> g_font3_download_url;
SharedValue<CString> g_font3_name;
std::atomic<int> g_CourseUnpacked(0);
std::atomic<int> g_CourseUnpackResult(0);

std::atomic<double> g_DisplayScalePercent(100.0);
SharedValue<CRect> g_PhotoshopRect;

std::atomic<int> g_CurrentStep(1);
std::atomic<int> g_StepCount(-1);
std::atomic<int> g_NewbieMode(1);
SharedValue<CString> g_step_name;
std::atomic<int> g_bRadio(0);
std::atomic<int> g_DemoMayRun(1);
std::atomic<int> g_HintsEnabled(1);
std::atomic<int> g_go_next_step(0);
std::atomic<int> g_b_make_i_to_add(0);

std::atomic<int> g_StopVoice(0);
std::atomic<int> g_PauseRequest(0);
std::atomic<int> g_RedoStepRequest(0);
std::atomic<int> g_IgnoreLearnerClicks(0);
std::atomic<int> g_HistoryChoicePending(1);
std::atomic<int> g_StepPanelShown(0);
std::atomic<int> g_StepConfirmed(0);
std::atomic<int> g_DoneButtonsShown(0);
std::atomic<int> g_KeepDoneButton(0);
std::atomic<int> g_TipConfirmed(0);
std::atomic<int> g_ShortcutTipShown(0);
std::atomic<int> g_FinishRequest(0);
std::atomic<int> g_ReplayRequest(0);
std::atomic<int> g_SkipRequest(0);
std::atomic<int> g_TeacherBarShown(0);

SharedValue<CFileInfoArray> g_DocumentList;
SharedValue<CLayerInfoArray> g_SelectedLayers;
SharedValue<File_info> g_FileInfo;
const HANDLE g_LayerInfoMutex = CreateMutexA(nullptr, FALSE, nullptr);
SharedValue<CString> g_file_name_wenjian;
SharedValue<CString> g_file_name_str;
SharedValue<CString> g_doing_layer;
std::atomic<int> G_NUM(0);
std::atomic<int> G_select_few_layer(0);
SharedValue<CString> G_str_num_last_operate;
SharedValue<CString> g_CurrentToolId;
SharedValue<CList<Pic_str_int, const Pic_str_int&>> g_PicList;
SharedValue<CArray<int, int>> g_DocumentTabPositions;

std::atomic<int> g_standard_x(0);
std::atomic<int> g_standard_y(0);
std::atomic<int> G_tuceng_begin_x(0);
std::atomic<int> G_tuceng_begin_y(0);
std::atomic<int> g_ps_huabu_width(0);
std::atomic<int> g_ps_huabu_height(0);
SharedValue<CString> g_str_last_map_name;
SharedValue<CString> g_strYangShiName;
std::atomic<int> g_show_dia(0);
std::atomic<int> g_press_key_time_t(0);
std::atomic<int> g_shisheqi_exist(0);
std::atomic<int> g_b_check_yalidaxiao(0);
SharedValue<CString> str_fast_key_name;
SharedValue<CString> g_key_press_name;

SharedValue<CMenuList> g_MenuList;

std::atomic<int> g_ScreenWidth(0);
std::atomic<int> g_ScreenHeight(0);
std::atomic<int> g_LayerRowMetrics[4] = {{36}, {11}, {-4}, {35}};
std::atomic<int> g_PhotoshopReady(0);
std::atomic<int> g_LeftButtonDown(0);
std::atomic<int> g_FrameClicked(0);
std::atomic<int> g_KeepTipOnClick(0);
std::atomic<int> g_TipAwaitsNext(0);
std::atomic<int> g_GuidedVoiceOn(0);
std::atomic<int> g_DragToOtherDocActive(0);
std::atomic<int> g_DemoTakenOver(0);
std::atomic<int> g_GradientStopClickX(-1);
std::atomic<int> g_ShadowRestoreMainPic(0);
std::atomic<int> g_bAdjustPicUntouched(0);
std::atomic<int> g_AdjustPicShown(0);
std::atomic<int> g_bAdjustAllPagesSeen(0);
