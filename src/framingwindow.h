#pragma once

#include <QWidget>

class FramingView;

// The framing picture large, in a window of its own that the user may resize, for a
// closer look; its owner keeps it following the fields while it is open.
class FramingWindow : public QWidget {
    Q_OBJECT

public:
    // A window of its own that lives as long as parent.
    explicit FramingWindow(QWidget *parent);

    FramingView *view() const { return m_view; }

private:
    FramingView *m_view;
};
