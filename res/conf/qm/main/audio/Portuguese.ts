<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>System Sound</source>
        <translation>Som do sistema</translation>
    </message>
    <message>
        <source>Microphone</source>
        <translation>Microfone</translation>
    </message>
    <message>
        <source>Gain</source>
        <translation>Ganho</translation>
    </message>
    <message>
        <source>Noise Reduction</source>
        <translation>Redução de ruído</translation>
    </message>
    <message>
        <source>Please turn on audio or microphone for recording.</source>
        <translation>Ative o áudio ou o microfone para gravar.</translation>
    </message>
    <message>
        <source>Are you sure to delete your current recording and start a new one?</source>
        <translation>Tem certeza de que deseja excluir a gravação atual e iniciar uma nova?</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? The recording won't be saved if you select Yes.</source>
        <translation>Tem certeza de que deseja sair? A gravação não será salva se você selecionar Sim.</translation>
    </message>
    <message>
        <source>Your microphone or audio is disconnected</source>
        <translation>Seu microfone ou áudio está desconectado</translation>
    </message>
    <message>
        <source>Recording failed. Please restart the program and try recording again.</source>
        <translation>A gravação falhou. Reinicie o programa e tente gravar novamente.</translation>
    </message>
    <message>
        <source>Default Audio Device</source>
        <translation>Dispositivo de áudio predefinido</translation>
    </message>
</context>
</TS>
