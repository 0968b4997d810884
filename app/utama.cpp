/*
 * Assembles the main window: a notebook of topics above, a notebook of results below, and two
 * boxes of tool buttons lying over them. Clicking a topic's button calls the matching member
 * function, which leaves its output in the two memos and the graph. The controls are placed by
 * coordinates and not by a layout, so arrange recomputes them at each resize.
 */
#include "utama.h"

#include "hint/voshhint.h"
#include "platform/application.h"
#include "platform/widgets.h"
#include "result_pages.h"

#include <QTabBar>
#include <QToolButton>

namespace quilmar {
namespace {

constexpr QSize designSize(648, 488);

/// Just enough for every control. A maximized window's frame takes the rest of a small screen.
constexpr QSize smallestSize(636, 450);

template <typename Control>
Control* addResultPage(QTabWidget& notebook, const QString& caption, const char* name) {
    auto* const page = new QWidget;
    notebook.addTab(page, caption);
    return addControl<Control>(page, name);
}

} // namespace

// The order matters. The tool buttons come after the notebooks because later siblings are stacked
// on top, and arrange needs the controls to exist. It is called directly because a hidden window
// gets its resize event only when it is shown.
TForm1::TForm1() {
    Application::instance().mainForm = this;
    setUpForm(*this, "Form1", "Quilmar", sansFont(13));
    addTopics();
    addResultPages();
    addToolButtons();
    addHintComponent();

    setMinimumSize(smallestSize);
    resize(designSize);
    arrange();
    runHandler([this] { FormCreate(); });
}

void TForm1::FormCreate() {
    SetProblemHints();
    Igrafik->ClearGraph();
}

void TForm1::addTopics() {
    // Must follow TopicIndex: entry i is bound to the button of topic i.
    constexpr std::array<Handler, topicCount> runs{
        &TForm1::BNirlanjarClick, &TForm1::BPirtClick, &TForm1::BpolClick,
        &TForm1::BintegClick,     &TForm1::BdifClick,  &TForm1::BfenkClick,
    };
    TabbedNotebook1 = addControl<QTabWidget>(this, "TabbedNotebook1");
    TabbedNotebook1->tabBar()->setFont(sansFont(8));
    for (int i = 0; i < topicCount; ++i) {
        pages_[i] = new TopicPage(topics[i]);
        TabbedNotebook1->addTab(pages_[i], topics[i].caption);
        onClick(pages_[i]->runButton(), std::bind_front(runs[i], this));
    }
    TabbedNotebook1->setCurrentIndex(Lanjar);
}

// The pages must stay in this order, as visibleMemo and the result captions go by their index.
void TForm1::addResultPages() {
    Tab2 = addControl<QTabWidget>(this, "Tab2");
    Tab2->setFont(sansFont(13, QFont::Bold));
    Tab2->tabBar()->setFont(sansFont(13));
    Memo1 = addResultPage<Memo>(*Tab2, "Resume Hasil", "Memo1");
    Memo2 = addResultPage<Memo>(*Tab2, "Tabel", "Memo2");
    Igrafik = addResultPage<Graph>(*Tab2, "Grafik", "Igrafik");
    // The graph keeps this size, as arrange does not touch it.
    Igrafik->setGeometry(16, 10, 552, 196);
}

void TForm1::addToolButtons() {
    GroupBox5 = addControl<QGroupBox>(this, "GroupBox5");
    addToolButton(GroupBox5, "SpeedButton1", {4, 24, 25, 25}, Glyph::Save, "Simpan ke file",
                  &TForm1::SpeedButton1Click);
    addToolButton(GroupBox5, "SpeedButton2", {4, 61, 25, 25}, Glyph::Print, "Print",
                  &TForm1::SpeedButton2Click);

    auto* const GroupBox12 = addControl<QGroupBox>(this, "GroupBox12", {14, 28, 33, 90});
    addToolButton(GroupBox12, "SpeedButton4", {6, 15, 21, 29}, Glyph::Exit, "Keluar",
                  &TForm1::SpeedButton4Click);
    addToolButton(GroupBox12, "SpeedButton3", {6, 52, 21, 29}, Glyph::About, "Informasi Pembuat",
                  &TForm1::SpeedButton3Click);
}

void TForm1::addToolButton(QGroupBox* box, const char* name, const QRect& place, Glyph glyph,
                           const QString& hint, Handler handler) {
    auto* const button = addControl<QToolButton>(box, name, place);
    button->setIcon(iconOf(glyph));
    button->setToolTip(hint);
    // The button shows only an icon, so the hint also serves as its name for screen readers.
    button->setAccessibleName(hint);
    onClick(button, std::bind_front(handler, this));
}

void TForm1::addHintComponent() {
    auto* const VoshHint1 = new TVoshHint(this);
    VoshHint1->setObjectName("VoshHint1");
    VoshHint1->HintDirection = hdDownRight;
    VoshHint1->setHintFont({monoFont(16), Qt::blue});
    // Comes last, so that the direction and the font are already set when it runs.
    VoshHint1->Loaded();
}

void TForm1::resizeEvent(QResizeEvent* /*event*/) {
    arrange();
}

/// Whatever room there is beyond the design size goes to the notebooks and the text pages.
void TForm1::arrange() {
    // Clamped at 0, so a window below the design size keeps the design layout. At 748 by 538 the
    // extra is 100 by 50: the upper notebook becomes 728 wide and stays 201 high, the lower one
    // becomes 730 by 299, and the tool box moves right to 691.
    const QSize extra = (size() - designSize).expandedTo({0, 0});
    TabbedNotebook1->setGeometry(5, 0, 628 + extra.width(), 201);
    Tab2->setGeometry({{4, 200}, QSize(630, 249) + extra});
    Memo1->setGeometry({{16, 8}, QSize(561, 198) + extra});
    Memo2->setGeometry({{13, 8}, QSize(564, 193) + extra});
    GroupBox5->setGeometry(591 + extra.width(), 229, 33, 105);
}

// Goes by the topic tab that is open at the time of the call, not by the last run.
void TForm1::RetitleResultTabs() {
    const Topic& topic = topics[TabbedNotebook1->currentIndex()];
    for (int page = 0; page < Tab2->count(); ++page)
        Tab2->setTabText(page, topic.resultCaptions[page]);
}

void TForm1::loadReports(const char* first, const char* second) {
    LoadResultFile(*Memo1, first);
    LoadResultFile(*Memo2, second);
}

} // namespace quilmar
