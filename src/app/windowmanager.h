#pragma once

#include <QObject>
#include <QPointer>
#include <QString>

#include <functional>
#include <optional>

class Defaults;
class LoginItem;
class QMainWindow;
class QWidget;

// The application's three ordinary windows (Library, Settings, first run): each is created on first use and
// kept for the life of the process, so showing it again brings back the same window with its state. It also
// works out the activation policy (regular while one of them is visible or the user asked for a Dock icon;
// recorded only, as this desktop has no Dock), relocks when the last window closes under the grace "every
// time", and switches launch at login. Main thread.
class WindowManager : public QObject
{
    Q_OBJECT
    Q_PROPERTY(ActivationPolicy activationPolicy READ activationPolicy NOTIFY activationPolicyChanged)
public:
    enum class ActivationPolicy { Accessory, Regular };
    Q_ENUM(ActivationPolicy)

    static constexpr int kLibraryWidth = 1120, kLibraryHeight = 740;
    static constexpr int kSettingsWidth = 860, kSettingsHeight = 620;
    static constexpr int kOnboardingWidth = 560, kOnboardingHeight = 680;
    static inline const QString kLibraryFrame = QStringLiteral("SnipvaleLibrary");
    static inline const QString kSettingsFrame = QStringLiteral("SnipvaleSettings2");

    // The root widget of a window's content, created once, when the window is first shown.
    using RootFactory = std::function<QWidget *()>;
    using OnboardingFactory = std::function<QWidget *(std::function<void()> close)>;

    WindowManager(Defaults *defaults, LoginItem *loginItem, QObject *parent = nullptr);
    ~WindowManager() override;

    static WindowManager *shared();
    // Not owned; nullptr goes back to the one made from the standard defaults.
    static void setShared(WindowManager *manager);

    // The Library and Settings views register their roots; until they do, a placeholder stands in.
    void setLibraryFactory(RootFactory factory) { m_libraryFactory = std::move(factory); }
    void setSettingsFactory(RootFactory factory) { m_settingsFactory = std::move(factory); }
    // The first-run view; OnboardingView by default.
    void setOnboardingFactory(OnboardingFactory factory) { m_onboardingFactory = std::move(factory); }
    // Gives a new Library or Settings window its menu bar.
    void setMenuBarBuilder(std::function<void(QMainWindow *)> builder)
    {
        m_menuBarBuilder = std::move(builder);
    }

    void showLibrary();
    // page: a settings page's raw value, stored under "settingsPage" first; none keeps the page last shown.
    void showSettings(const std::optional<QString> &page = std::nullopt);
    void showOnboarding();
    // The application was started again: the first-run window while it is open, else the Library, in front
    // of the window the user is in and with the keyboard.
    void reopen();

    void updateActivationPolicy();
    ActivationPolicy activationPolicy() const { return m_policy; }
    // Locks when the grace period is "every time" and neither the Library, nor Settings, nor the panel is
    // visible. Called after a window closes and by the panel after it hides.
    void relockIfIdle();
    // Registers or removes the login item; false with the desktop's reason on failure.
    bool setLaunchAtLogin(bool on, QString *error = nullptr);

    QWidget *libraryWindow() const { return m_library; }
    QWidget *settingsWindow() const { return m_settings; }
    QWidget *onboardingWindow() const { return m_onboarding; }
    bool isAnyWindowVisible() const;

Q_SIGNALS:
    void activationPolicyChanged(ActivationPolicy policy);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QMainWindow *makeMainWindow(const QString &title, QWidget *root, int width, int height,
                                const QString &frameKey);
    void present(QWidget *window);
    void setPolicy(ActivationPolicy policy);
    void restoreFrame(QWidget *window, const QString &frameKey, int width, int height);
    void saveFrame(QWidget *window);

    Defaults *m_defaults;
    LoginItem *m_loginItem;
    RootFactory m_libraryFactory;
    RootFactory m_settingsFactory;
    OnboardingFactory m_onboardingFactory;
    std::function<void(QMainWindow *)> m_menuBarBuilder;
    QPointer<QWidget> m_library;
    QPointer<QWidget> m_settings;
    QPointer<QWidget> m_onboarding;
    ActivationPolicy m_policy = ActivationPolicy::Accessory;
};
