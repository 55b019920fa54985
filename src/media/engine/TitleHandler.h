#pragma once

#include "engine/BaseHandler.h"
#include "engine/PostProcessTracker.h"

#include <QMap>
#include <QSize>
#include <QString>
#include <QVariant>

#include <cstdint>
#include <vector>

namespace am {
class muxer_file;
class record_audio;
class record_desktop;
} // namespace am

// Records one window, found by its title, with the running sound sources,
// and the camera into a second file at the same time; after the stop the
// camera picture is laid over a corner of the window recording, the result
// optionally cut and converted to the chosen format. All operations run on
// the GUI thread.
struct RecordOptions;

class TitleHandler : public BaseHandler
{
    Q_OBJECT

public:
    explicit TitleHandler(QObject* parent = nullptr);
    // Discards an unfinished recording.
    ~TitleHandler() override;

    int InitRecord(const QMap<QString, QVariant>& option) override;
    int CancelRecord() override;
    int StartRecord() override;
    int StopRecord(int seconds, const QString& text, bool discard) override;
    int PauseRecord() override;
    int ResumeRecord() override;
    int ReRecord() override { return 0; }

    // The camera part: its own source and writer, never failing the window
    // recording.
    int init_record_webcam(const QMap<QString, QVariant>& option);
    int start_record_webcam();
    int pause_record_webcam();
    int resume_record_webcam();
    int stop_record_webcam();
    int cancel_record_webcam();

    // The camera picture's size over a window of windowSize: scaled into a
    // third of the window, never enlarged.
    static QSize overlaySize(const QSize& windowSize, const QSize& cameraSize);

signals:
    void SignalVideoRecordDuration(int nDuration);
    // Frames of the window recording; capture thread.
    void SignalYUVData(const uint8_t* data, const uint8_t* mask, int size, int width, int height, int type);
    void SignalRecordError(bool bVideo, int error);
    // strOutput: the file that holds the recording; strTarget: the file
    // the recording was to become (another format when a conversion failed).
    void SignalOperateFinished(QString strOutput, QString strTarget);

protected:
    void run() override {}

private:
    void releaseWindowPair();
    void releaseCameraPair();
    // The camera part from options already read.
    int initCameraPart(const RecordOptions& o);

    am::record_desktop* m_pDesktop = nullptr;
    am::muxer_file* m_pMuxer = nullptr;
    am::record_desktop* m_pWebcam = nullptr;
    am::muxer_file* m_pWebcamMuxer = nullptr;
    QString m_strWebcamPath;
    int m_nWebcamLocation = 0;
    // The sound's bit rate, for a conversion that encodes it again.
    int m_nAudioBitRate = 0;

    // The sound sources the window writer holds.
    SourceHold m_vecBorrowed;
};

// The path with the suffix of its file name replaced by ".mkv" (appended
// when the name has none).
QString changesuffix(const QString& path);
