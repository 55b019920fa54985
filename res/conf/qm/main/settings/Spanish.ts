<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es">
<context>
    <name>QObject</name>
    <message>
        <source>Shortcuts conflict</source>
        <translation>Conflicto de atajos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Reset to default</source>
        <translation>Restablecer valores</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Output</source>
        <translation>Salida</translation>
    </message>
    <message>
        <source>Mouse</source>
        <translation>Ratón</translation>
    </message>
    <message>
        <source>Shortcuts</source>
        <translation>Atajos</translation>
    </message>
    <message>
        <source>General</source>
        <translation>General</translation>
    </message>
    <message>
        <source>Constant</source>
        <translation>Constante</translation>
    </message>
    <message>
        <source>Variable</source>
        <translation>Variable</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>High</source>
        <translation>Alta</translation>
    </message>
    <message>
        <source>Original</source>
        <translation>Original</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Output Format</source>
        <translation>Formato de salida</translation>
    </message>
    <message>
        <source>Frame Rate</source>
        <translation>Velocidad de fotogramas</translation>
    </message>
    <message>
        <source>Frame Rate Mode</source>
        <translation>Modo de fotogramas</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>Codec</source>
        <translation>Códec</translation>
    </message>
    <message>
        <source>Sample Rate</source>
        <translation>Frecuencia de muestreo</translation>
    </message>
    <message>
        <source>Bitrate</source>
        <translation>Tasa de bits</translation>
    </message>
    <message>
        <source>Launch the program on startup</source>
        <translation>Iniciar el programa al arrancar</translation>
    </message>
    <message>
        <source>Disable countdown before recording</source>
        <translation>Desactivar la cuenta atrás antes de grabar</translation>
    </message>
    <message>
        <source>Exit program when close the main interface</source>
        <translation>Salir del programa al cerrar la ventana principal</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Cache</source>
        <translation>Caché</translation>
    </message>
    <message>
        <source>Clear Storage</source>
        <translation>Liberar espacio</translation>
    </message>
    <message>
        <source>Cache is the temporary data generated when using the program. Clearing the cache does not affect the normal use of the program</source>
        <translation>La caché son los datos temporales generados al usar el programa. Borrarla no afecta al uso normal del programa</translation>
    </message>
    <message>
        <source>Storage has been released!</source>
        <translation>¡Se ha liberado el espacio!</translation>
    </message>
    <message>
        <source>The storage cannot be cleared while a recording or conversion is in progress.</source>
        <translation>No se puede liberar el espacio durante una grabación o conversión.</translation>
    </message>
    <message>
        <source>The storage could not be released.</source>
        <translation>No se pudo liberar el espacio.</translation>
    </message>
    <message>
        <source>Add Mouse Click Effect</source>
        <translation>Añadir efecto de clic del ratón</translation>
    </message>
    <message>
        <source>Top Left</source>
        <translation>Arriba a la izquierda</translation>
    </message>
    <message>
        <source>Top Right</source>
        <translation>Arriba a la derecha</translation>
    </message>
    <message>
        <source>Bottom Left</source>
        <translation>Abajo a la izquierda</translation>
    </message>
    <message>
        <source>Bottom Right</source>
        <translation>Abajo a la derecha</translation>
    </message>
    <message>
        <source>Position</source>
        <translation>Posición</translation>
    </message>
    <message>
        <source>Display Style</source>
        <translation>Estilo de visualización</translation>
    </message>
    <message>
        <source>Show keyboard clicks</source>
        <translation>Mostrar pulsaciones de teclas</translation>
    </message>
    <message>
        <source>Add mouse clicks</source>
        <translation>Añadir clics del ratón</translation>
    </message>
    <message>
        <source>Show on-screen keyboard</source>
        <translation>Mostrar teclado en pantalla</translation>
    </message>
    <message>
        <source>Full Keys</source>
        <translation>Todas las teclas</translation>
    </message>
    <message>
        <source>Game Keys</source>
        <translation>Teclas de juego</translation>
    </message>
    <message>
        <source>Add on-screen mouse</source>
        <translation>Añadir ratón en pantalla</translation>
    </message>
</context>
</TS>
