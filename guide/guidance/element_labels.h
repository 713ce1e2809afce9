// The names Photoshop gives the controls the template pictures show: the
// bubble and the voice say "点击【移动工具】", not a picture number.
#pragma once

#include <atomic>

#include "cstring.h"

// The tab of the Layers panel group a step works in: 0 Layers, 1 Channels,
// 2 Paths. Set when a step clicks one of the tabs; some buttons are named by it.
extern std::atomic<int> g_PanelTab;

// Sets label to the control's name for a template: names holding "图层" by the
// number after their last '\' (Layers-panel pictures), names holding
// "文字工具属性按钮" the same way (type tool's option buttons), others by their
// decimal value (tools and buttons). A template without a name leaves label
// as it was. Returns 0 for values above 94, else 1.
int ElementLabelForTemplate(CString name, CString& label);

// The template number whose label (in g_PicList, the labels of the templates
// 0 to 87 the main window lists at start-up) is the text: the first such
// entry. false when none bears it.
bool TemplateNumberForLabel(const CString& label, int& number);
