// The source switches, the small getters of the settings groups and the
// record-option maps handed to the media engine.
#include "settings/CSettingManager.h"

#include "CPublicFunction.h"
#include "engine/RecordOptionKeys.h"

namespace {

// The video bit rate of every recording; the quality value steers the
// encoder, this only bounds it.
constexpr int kVideoBitRate = 1280000;

// Encoder quality ("qb") of the three quality choices.
constexpr int kQualityStandard = 20;
constexpr int kQualityHigh = 80;
constexpr int kQualityOriginal = 100;

} // namespace

// The screen switch depends on no permission, so the stored value is the answer. As in the other
// getters, an entry missing from the map would read as false.
bool CSettingManager::IsScreenOn()
{
    return m_recordMap.value(QStringLiteral("Screen_Switch_On")).toBool();
}

// Like the other setters here, this goes through WriteRecordValue, so the file and the map change
// together and the next getter call sees the new value.
void CSettingManager::SwitchScreenOn(bool on)
{
    WriteRecordValue(QStringLiteral("Screen"), QStringLiteral("Switch_On"), QStringLiteral("Screen_Switch_On"), on);
}

// The permission is asked for on each call and checked before the stored switch. The switch itself
// is not changed, so granting the permission later turns the source on again without the user
// touching it.
bool CSettingManager::IsWebcamOn()
{
    if (!PXBase::CPublicFunction::IsWebcamAuthorized())
        return false;
    return m_recordMap.value(QStringLiteral("Webcam_Switch_On")).toBool();
}

void CSettingManager::SwitchWebcamOn(bool on)
{
    WriteRecordValue(QStringLiteral("Webcam"), QStringLiteral("Switch_On"), QStringLiteral("Webcam_Switch_On"), on);
}

bool CSettingManager::IsMicroOn()
{
    if (!PXBase::CPublicFunction::IsMicroAuthorized())
        return false;
    return m_recordMap.value(QStringLiteral("Micro_Switch_On")).toBool();
}

void CSettingManager::SwitchMicroOn(bool on)
{
    WriteRecordValue(QStringLiteral("Micro"), QStringLiteral("Switch_On"), QStringLiteral("Micro_Switch_On"), on);
}

// The value may be text after a load or a number after SetMicroVolume; toInt takes both, "50" and
// 50 alike. A text that is no number would give 0.
int CSettingManager::GetMicroVolume()
{
    return m_recordMap.value(QStringLiteral("Micro_Volume")).toInt();
}

void CSettingManager::SetMicroVolume(int volume)
{
    WriteRecordValue(QStringLiteral("Micro"), QStringLiteral("Volume"), QStringLiteral("Micro_Volume"), volume);
}

bool CSettingManager::IsMicroGainOn()
{
    return m_recordMap.value(QStringLiteral("Micro_Gain")).toBool();
}

// The change reaches a recording through GetMicroFilter, which is read when the option map is
// filled.
void CSettingManager::SwitchMicroGain(bool on)
{
    WriteRecordValue(QStringLiteral("Micro"), QStringLiteral("Gain"), QStringLiteral("Micro_Gain"), on);
}

bool CSettingManager::IsMicroDenoiseOn()
{
    return m_recordMap.value(QStringLiteral("Micro_Denoise")).toBool();
}

void CSettingManager::SwitchMicroDenoise(bool on)
{
    WriteRecordValue(QStringLiteral("Micro"), QStringLiteral("Denoise"), QStringLiteral("Micro_Denoise"), on);
}

// System sound hangs on an installed capture driver rather than on a permission, but the rule is
// the same: off while it is missing, with the stored switch kept.
bool CSettingManager::IsSpeakerOn()
{
    if (!PXBase::CPublicFunction::IsSoundDriverInstalled())
        return false;
    return m_recordMap.value(QStringLiteral("Speaker_Switch_On")).toBool();
}

void CSettingManager::SwitchSpeakerOn(bool on)
{
    WriteRecordValue(QStringLiteral("Speaker"), QStringLiteral("Switch_On"), QStringLiteral("Speaker_Switch_On"), on);
}

int CSettingManager::GetSpeakerVolume()
{
    return m_recordMap.value(QStringLiteral("Speaker_Volume")).toInt();
}

void CSettingManager::SetSpeakerVolume(int volume)
{
    WriteRecordValue(QStringLiteral("Speaker"), QStringLiteral("Volume"), QStringLiteral("Speaker_Volume"), volume);
}

bool CSettingManager::IsSpeakerGainOn()
{
    return m_recordMap.value(QStringLiteral("Speaker_Gain")).toBool();
}

void CSettingManager::SwitchSpeakerGain(bool on)
{
    WriteRecordValue(QStringLiteral("Speaker"), QStringLiteral("Gain"), QStringLiteral("Speaker_Gain"), on);
}

// Reads as off without the mouse permission, whatever is stored. GetVideoRecordOption takes the
// stored entry directly and does not pass through this check.
bool CSettingManager::IsMouseOn()
{
    if (!PXBase::CPublicFunction::IsMouseAuthorized())
        return false;
    return m_recordMap.value(QStringLiteral("Mouse_Switch_On")).toBool();
}

void CSettingManager::SwitchMouseOn(bool on)
{
    WriteRecordValue(QStringLiteral("Mouse"), QStringLiteral("Switch_On"), QStringLiteral("Mouse_Switch_On"), on);
}

bool CSettingManager::IsKeyboardOn()
{
    if (!PXBase::CPublicFunction::IsKeyboardAuthorized())
        return false;
    return m_recordMap.value(QStringLiteral("Keyboard_Switch_On")).toBool();
}

void CSettingManager::SwitchKeyboardOn(bool on)
{
    WriteRecordValue(QStringLiteral("Keyboard"), QStringLiteral("Switch_On"), QStringLiteral("Keyboard_Switch_On"), on);
}

// This comes from the Mouse group of "setting.ini" and is independent of the mouse switch in
// "record.ini".
bool CSettingManager::IsMouseAddEffect()
{
    return m_mouseMap.value(QStringLiteral("Click_Effect")).toBool();
}

bool CSettingManager::IsKeyboardShowClicks()
{
    return m_keyboardMap.value(QStringLiteral("Show_Clicks")).toBool();
}

bool CSettingManager::IsKeyboardShowFullKeys()
{
    return m_keyboardMap.value(QStringLiteral("Full_Keys")).toBool();
}

// Two separate settings answer this, chosen by whether key clicks are shown. With Show_Clicks on,
// Mouse_Clicks decides and Screen_Mouse is ignored: on, off and on for Show_Clicks, Mouse_Clicks
// and Screen_Mouse give false. With Show_Clicks off, the same values give true.
bool CSettingManager::IsKeyboardAddMouseClick()
{
    if (IsKeyboardShowClicks())
        return m_keyboardMap.value(QStringLiteral("Mouse_Clicks")).toBool();
    return m_keyboardMap.value(QStringLiteral("Screen_Mouse")).toBool();
}

// The stored setting is the negative one, hence the inversion; with no entry in the map the
// countdown runs.
bool CSettingManager::IsNeedCountDown()
{
    return !m_generalMap.value(QStringLiteral("Disable_Countdown")).toBool();
}

int CSettingManager::GetWebcamLocation()
{
    return m_webcamMap.value(QStringLiteral("Position")).toInt();
}

// Lower case because the text serves as a file suffix: a stored "MP4" gives "mp4".
QString CSettingManager::GetVideoSuffix()
{
    return m_videoMap.value(QStringLiteral("Output_Format")).toString().toLower();
}

// The two filters are separate bits, so the sum is unambiguous: 0 for none, 1 for gain, 2 for
// noise reduction, 3 for both.
int CSettingManager::GetMicroFilter()
{
    return (IsMicroGainOn() ? 1 : 0) + (IsMicroDenoiseOn() ? 2 : 0);
}

int CSettingManager::GetSpeakerFilter()
{
    return IsSpeakerGainOn() ? 1 : 0;
}

// Values copied from the maps keep the type they have there, often text, while the computed ones
// are numbers or strings made here. Whoever reads the options has to convert them. A key its map
// lacks is still inserted, with an invalid QVariant.
void CSettingManager::GetVideoRecordOption(QMap<QString, QVariant>& options)
{
    options.insert(RecordOptionKey::frame_rate, m_videoMap.value(QStringLiteral("Frame_Rate")));
    options.insert(RecordOptionKey::v_bit_rate, kVideoBitRate);
    options.insert(RecordOptionKey::output_suffix, GetVideoSuffix());
    options.insert(RecordOptionKey::encoder_id, m_videoMap.value(QStringLiteral("Codec")));
    options.insert(RecordOptionKey::sample_rate, m_audioMap.value(QStringLiteral("Sample_Rate")));
    options.insert(RecordOptionKey::a_bit_rate, m_audioMap.value(QStringLiteral("Bit_Rate")));
    options.insert(RecordOptionKey::a_filter_input, GetMicroFilter());
    options.insert(RecordOptionKey::a_filter_output, GetSpeakerFilter());
    // The stored choice is an index, not the encoder value: 0 gives 20, 1 gives 80, and anything
    // else, 2 included, gives 100. A text that is no number converts to 0 and so ends at 20.
    const int quality = m_videoMap.value(QStringLiteral("Quality")).toInt();
    options.insert(RecordOptionKey::qb,
        quality == 0 ? kQualityStandard : quality == 1 ? kQualityHigh : kQualityOriginal);
    options.insert(RecordOptionKey::mouse_cursor, m_recordMap.value(QStringLiteral("Mouse_Switch_On")));
    options.insert(RecordOptionKey::mouse_highlight, m_mouseMap.value(QStringLiteral("Highlight_Effect")));
    options.insert(RecordOptionKey::mouse_click, m_mouseMap.value(QStringLiteral("Click_Effect")));
    options.insert(RecordOptionKey::color_highlight, m_mouseMap.value(QStringLiteral("Highlight_Color")));
    options.insert(RecordOptionKey::color_left, m_mouseMap.value(QStringLiteral("Left_Color")));
    options.insert(RecordOptionKey::color_right, m_mouseMap.value(QStringLiteral("Right_Color")));
    options.insert(RecordOptionKey::shape_code, m_webcamMap.value(QStringLiteral("Shape")));
    options.insert(RecordOptionKey::flip_code, m_webcamMap.value(QStringLiteral("Flip")));
    options.insert(RecordOptionKey::background_path, m_webcamMap.value(QStringLiteral("Background")));
    // The switch and the chosen mode are stored apart, so switching off keeps the choice. With
    // Recognize at 2 and the switch off, the option is 0; once it is on again, the option is 2.
    if (m_webcamMap.value(QStringLiteral("Recognize_Switch")).toBool())
        options.insert(RecordOptionKey::recognize_code, m_webcamMap.value(QStringLiteral("Recognize")));
    else
        options.insert(RecordOptionKey::recognize_code, 0);
}

// The keys are a subset of those of GetVideoRecordOption, but the suffix comes from the audio
// group. If both fill the same map, the later call decides the suffix.
void CSettingManager::GetAudioRecordOption(QMap<QString, QVariant>& options)
{
    options.insert(RecordOptionKey::sample_rate, m_audioMap.value(QStringLiteral("Sample_Rate")));
    options.insert(RecordOptionKey::a_bit_rate, m_audioMap.value(QStringLiteral("Bit_Rate")));
    options.insert(RecordOptionKey::a_filter_input, GetMicroFilter());
    options.insert(RecordOptionKey::a_filter_output, GetSpeakerFilter());
    options.insert(RecordOptionKey::output_suffix,
        m_audioMap.value(QStringLiteral("Output_Format")).toString().toLower());
}

// Goes through the getters rather than the map, so a source without its permission or driver drops
// out of the mask. Screen and microphone give 1 + 4 = 5. With all four switched on the result is
// 15, but 11 while the microphone permission is missing. No source at all gives 0.
int CSettingManager::GetRecordFlag()
{
    int flag = 0;
    if (IsScreenOn())
        flag |= 1;
    if (IsWebcamOn())
        flag |= 2;
    if (IsMicroOn())
        flag |= 4;
    if (IsSpeakerOn())
        flag |= 8;
    return flag;
}
