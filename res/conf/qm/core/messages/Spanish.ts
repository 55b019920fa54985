<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Message Center</source>
        <translation>Centro de mensajes</translation>
    </message>
    <message>
        <source>Menu</source>
        <translation>Menú</translation>
    </message>
    <message>
        <source>Loading...</source>
        <translation>Cargando...</translation>
    </message>
    <message>
        <source>Loading failed.</source>
        <translation>Error al cargar.</translation>
    </message>
    <message>
        <source>No messages</source>
        <translation>No hay mensajes</translation>
    </message>
    <message>
        <source>Mark All As Read</source>
        <translation>Marcar todo como leído</translation>
    </message>
    <message>
        <source>Messages are not available in this build.</source>
        <translation>Los mensajes no están disponibles en esta versión.</translation>
    </message>
</context>
</TS>
