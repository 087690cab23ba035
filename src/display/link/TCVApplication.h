#pragma once

#include <QJsonArray>
#include <QJsonValue>
#include <QList>
#include <QObject>
#include <QString>
#include <memory>

// One event of the timing application as File.ListEvents returns it.
struct CVEventRecord
{
    QString id;   // the event identifier
    QString name; // the event name
};

// The data of one OnTrigger event.
class TCVTriggerEvent
{
public:
    explicit TCVTriggerEvent(QString text = {}) : m_text(std::move(text)) {}
    QString EventText() const { return m_text; }

private:
    QString m_text;
};

class AutomationClient;

// Client of the timing application's automation link. Running-or-new: the first call connects to
// a running chronovis-sim or starts one from this program's folder. Every call blocks (at most
// 30 s) and throws CVError on failure. Events that arrive during a call are delivered through the
// event loop after the current handler has returned, in order.
class TCVApplication : public QObject
{
    Q_OBJECT
public:
    explicit TCVApplication(QObject* parent = nullptr);
    ~TCVApplication() override;

    // Writes Application.ConnectionName.
    void ConnectionName(const QString& name);
    qint16 ConnectionState();
    void ConnectSES(const QString& host);
    void Login(const QString& customer, const QString& password, const QString& language);
    QList<CVEventRecord> ListEvents(const QString& a1, qint16 a2, qint16 a3, qint16 a4, qint32 a5, qint32 a6,
                                    const QString& a7, qint16 eventType, qint16 a9, qint16 a10);
    void OpenFileByGUID(const QString& eventId, const QString& password);
    qint32 AddTrigger(qint32 a1, qint32 a2, qint32 a3, const QString& expression, const QString& a5);
    void RemoveTriggers();
    void CloseConnection();
    QString QueryData(const QString& a1, const QString& filter, qint32 a3, qint32 a4, const QString& a5,
                      qint32 a6, const QString& a7, const QString& a8, qint32 a9, qint32 a10, qint16 a11,
                      qint16 a12, const QString& a13);
    QString ParticipantFields(qint32 startNumber, const QString& fields);

    // Whether the link is up now. Lets the window skip its farewell calls (RemoveTriggers,
    // CloseConnection) when nothing is there, instead of starting the stand-in just for them.
    bool isConnected() const;

    // Tests shorten the 30 s call limit and the 10 s start-up wait.
    void setCallTimeoutMs(int ms);
    void setStartWaitMs(int ms);
    // The stand-in started when nothing answers; by default chronovis-sim beside this program.
    void setServerProgram(const QString& program);
    QString serverProgram() const;

signals:
    void OnTrigger(QObject* sender, const TCVTriggerEvent& event);
    void OnConnectionBroke(QObject* sender);

private:
    friend class clsLanguageWeb;
    QJsonValue call(const QString& method, const QJsonArray& params = {});

    std::unique_ptr<AutomationClient> m_client;
};

// The timing application's language object: translates the operator's field names.
class clsLanguageWeb
{
public:
    explicit clsLanguageWeb(TCVApplication& app); // Language.Create; throws CVError
    void SetLanguage(const QString& language);
    QString TranslateFields(const QString& text, qint16 f1, qint16 f2, qint16 f3);

private:
    TCVApplication& m_app;
    QJsonValue m_handle; // whatever Language.Create gave; passed back as it came
};
