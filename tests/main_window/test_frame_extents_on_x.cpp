// Where a window lands when the window manager tells of its frame before it shows (X11,
// _NET_FRAME_EXTENTS): a frame is counted in the centring, and numbers that cannot be a frame
// are refused, the window then centred as with none and kept on the screen.
#include <QTest>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include <xcb/xcb.h>

#include "qt/window_manager/centred_on_screen.h"

using namespace trabadillo;

namespace {

xcb_connection_t *connection()
{
    auto *x11 = qGuiApp->nativeInterface<QNativeInterface::QX11Application>();
    return x11 ? x11->connection() : nullptr;
}

xcb_atom_t atom(const char *name)
{
    xcb_connection_t *x = connection();
    xcb_intern_atom_reply_t *reply =
        xcb_intern_atom_reply(x, xcb_intern_atom(x, 0, uint16_t(std::strlen(name)), name), nullptr);
    const xcb_atom_t result = reply ? reply->atom : xcb_atom_t(XCB_ATOM_NONE);
    std::free(reply);
    return result;
}

// What a window manager that frames windows before they show would have set: the request
// offered on the root window, and the answer already on `window`.
void frameAnnounced(xcb_window_t window, const std::array<uint32_t, 4> &leftRightTopBottom)
{
    xcb_connection_t *x = connection();
    const xcb_window_t root = xcb_setup_roots_iterator(xcb_get_setup(x)).data->root;
    const xcb_atom_t request = atom("_NET_REQUEST_FRAME_EXTENTS");
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, root, atom("_NET_SUPPORTED"), XCB_ATOM_ATOM, 32, 1, &request);
    xcb_change_property(x, XCB_PROP_MODE_REPLACE, window, atom("_NET_FRAME_EXTENTS"), XCB_ATOM_CARDINAL, 32, 4,
                        leftRightTopBottom.data());
    xcb_flush(x);
}

}  // namespace

class TestFrameExtentsOnX : public QObject {
    Q_OBJECT

private slots:
    void initTestCase()
    {
        QVERIFY2(connection(), "needs Qt's X11 platform");
        QCOMPARE(QGuiApplication::primaryScreen()->availableGeometry(), QRect(0, 0, 1280, 1024));
    }

    void frameSizesAreCheckedBeforeUse_data()
    {
        using Edges = std::array<uint32_t, 4>;
        QTest::addColumn<QSize>("size");
        QTest::addColumn<Edges>("edges");
        QTest::addColumn<QRect>("expected");  // the client area
        // 300 x 200 framed by 2, 2, 20, 2 is 304 x 222, centred: 488, 401.
        QTest::newRow("a frame") << QSize(300, 200) << Edges{2, 2, 20, 2} << QRect(490, 421, 300, 200);
        // 300 x 200 with 320 left and 256 on top is 620 x 456, centred: 330, 284.
        QTest::newRow("a quarter of the screen") << QSize(300, 200) << Edges{320, 0, 256, 0}
                                                 << QRect(650, 540, 300, 200);
        QTest::newRow("a side just past a quarter") << QSize(300, 200) << Edges{321, 0, 256, 0}
                                                    << QRect(490, 412, 300, 200);
        QTest::newRow("a top just past a quarter") << QSize(300, 200) << Edges{320, 0, 257, 0}
                                                   << QRect(490, 412, 300, 200);
        QTest::newRow("sides beyond a quarter") << QSize(300, 200) << Edges{5000, 0, 4000, 0}
                                                << QRect(490, 412, 300, 200);
        QTest::newRow("int's edges") << QSize(300, 200) << Edges{0x7FFFFFFF, 0x80000000, 0x7FFFFFFF, 0x80000000}
                                     << QRect(490, 412, 300, 200);
        QTest::newRow("all bits") << QSize(300, 200) << Edges{0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF, 0xFFFFFFFF}
                                  << QRect(490, 412, 300, 200);
        QTest::newRow("framed wider than the screen") << QSize(1270, 200) << Edges{6, 6, 20, 2}
                                                      << QRect(5, 412, 1270, 200);
        QTest::newRow("a window wider than the screen") << QSize(1400, 200) << Edges{2, 2, 20, 2}
                                                        << QRect(0, 412, 1400, 200);
    }
    void frameSizesAreCheckedBeforeUse()
    {
        QFETCH(QSize, size);
        using Edges = std::array<uint32_t, 4>;
        QFETCH(Edges, edges);
        QFETCH(QRect, expected);
        QWidget window;
        window.setFixedSize(size);
        frameAnnounced(xcb_window_t(window.winId()), edges);
        centreBeforeShowing(window, QGuiApplication::primaryScreen()->availableGeometry());
        QCOMPARE(window.geometry(), expected);
    }
};

QTEST_MAIN(TestFrameExtentsOnX)
#include "test_frame_extents_on_x.moc"
