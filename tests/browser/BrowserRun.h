// Runs one page in headless Chromium and collects what it left behind.
#pragma once

#include <gtest/gtest.h>

#include <csignal>
#include <unistd.h>

#include <QProcess>
#include <QStringList>
#include <QTemporaryDir>
#include <QUrl>

namespace quillon {

constexpr int kBrowserTimeoutMs = 45000;

struct BrowserRun {
    QString dom;      // --dump-dom output: the document as it ended up
    QString console;  // the page's console lines, errors included
};

// What every run starts with: headless, quiet, the profile in `profile`.
inline QStringList browserFlags(const QString& profile)
{
    return {"--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--no-first-run",
            "--disable-background-networking",
            "--disable-component-update",
            "--disable-sync",
            "--user-data-dir=" + profile};
}

// One page in a fresh browser with an empty profile. Stops the test on a
// browser that does not start, fails or does not finish in time.
inline void runBrowser(const QString& page, const QStringList& extra, BrowserRun& run)
{
    ASSERT_STRNE(QUILLON_CHROMIUM, "") << "chromium was not found when the build was configured";
    QTemporaryDir profile;
    ASSERT_TRUE(profile.isValid());

    QStringList args = browserFlags(profile.path());
    args << "--enable-logging=stderr"
         << "--v=0";
    args += extra;
    args += QUrl::fromLocalFile(page).toString();

    QProcess browser;
    // Its own process group, so that a hung browser goes with all its children.
    browser.setChildProcessModifier([] { ::setsid(); });
    browser.start(QString::fromUtf8(QUILLON_CHROMIUM), args);
    ASSERT_TRUE(browser.waitForStarted(10000)) << browser.errorString().toStdString();
    if (!browser.waitForFinished(kBrowserTimeoutMs)) {
        ::kill(-static_cast<pid_t>(browser.processId()), SIGKILL);
        browser.waitForFinished(5000);
        FAIL() << "the browser did not finish within " << kBrowserTimeoutMs << " ms";
    }
    const QString log = QString::fromUtf8(browser.readAllStandardError());
    ASSERT_EQ(browser.exitStatus(), QProcess::NormalExit) << log.toStdString();
    ASSERT_EQ(browser.exitCode(), 0) << log.toStdString();

    run.dom = QString::fromUtf8(browser.readAllStandardOutput());
    for (const auto& line : log.split('\n')) {
        if (line.contains(":CONSOLE"))
            run.console += line + '\n';
    }
}

inline void expectNoScriptError(const BrowserRun& run)
{
    EXPECT_FALSE(run.console.contains("Uncaught")) << run.console.toStdString();
    EXPECT_FALSE(run.console.contains("Error")) << run.console.toStdString();
}

}  // namespace quillon
