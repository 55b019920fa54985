<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt">
<context>
    <name>QObject</name>
    <message>
        <source>New Task</source>
        <translation>Nova tarefa</translation>
    </message>
    <message>
        <source>Clear All</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Create an auto-start and auto-end recording task at schedule time</source>
        <translation>Crie uma tarefa de gravação que começa e termina automaticamente no horário agendado</translation>
    </message>
    <message>
        <source>Click to create a recording task</source>
        <translation>Clique para criar uma tarefa de gravação</translation>
    </message>
    <message>
        <source>Note: Scheduled recording only available when the program is running!</source>
        <translation>Nota: a gravação agendada só funciona enquanto o programa está em execução!</translation>
    </message>
    <message>
        <source>Failed to create, the recording time of the task overlaps with</source>
        <translation>Falha ao criar, o horário de gravação da tarefa sobrepõe-se a</translation>
    </message>
    <message>
        <source>Are you sure to clear all the scheduled recordings? Any unstarted recordings will be cancelled and removed if you click Yes.</source>
        <translation>Tem certeza de que deseja limpar todas as gravações agendadas? As gravações ainda não iniciadas serão canceladas e removidas se clicar em Sim.</translation>
    </message>
    <message>
        <source>Task Name</source>
        <translation>Nome da tarefa</translation>
    </message>
    <message>
        <source>Start Time</source>
        <translation>Hora de início</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
    </message>
    <message>
        <source>Repeat</source>
        <translation>Repetir</translation>
    </message>
    <message>
        <source>Status</source>
        <translation>Estado</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Are you sure to delete the selected task?</source>
        <translation>Tem certeza de que deseja excluir a tarefa selecionada?</translation>
    </message>
    <message>
        <source>Failed to record in</source>
        <translation>Falha ao gravar em</translation>
    </message>
    <message>
        <source>Recording Schedule</source>
        <translation>Agendamento de gravação</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>End Task</source>
        <translation>Fim da tarefa</translation>
    </message>
    <message>
        <source>Time</source>
        <translation>Hora</translation>
    </message>
    <message>
        <source>Recording Settings</source>
        <translation>Configurações de gravação</translation>
    </message>
    <message>
        <source>Recording Area</source>
        <translation>Área de gravação</translation>
    </message>
    <message>
        <source>After Recording</source>
        <translation>Após a gravação</translation>
    </message>
    <message>
        <source>Do Nothing</source>
        <translation>Não fazer nada</translation>
    </message>
    <message>
        <source>Sleep PC</source>
        <translation>Suspender o PC</translation>
    </message>
    <message>
        <source>Note: Supports recording for only 24 hours</source>
        <translation>Nota: suporta gravações de até 24 horas</translation>
    </message>
    <message>
        <source>Task name cannot be empty</source>
        <translation>O nome da tarefa não pode estar vazio</translation>
    </message>
    <message>
        <source>Task name cannot contain the following characters:</source>
        <translation>O nome da tarefa não pode conter os seguintes caracteres:</translation>
    </message>
    <message>
        <source>Invalid date and time</source>
        <translation>Data e hora inválidas</translation>
    </message>
    <message>
        <source>The recording time cannot exceed 24 hours!</source>
        <translation>O tempo de gravação não pode exceder 24 horas!</translation>
    </message>
    <message>
        <source>Your scheduled recording task, %1, will auto-start after the countdown ends</source>
        <translation>A sua tarefa de gravação agendada, %1, começará automaticamente quando a contagem regressiva terminar</translation>
    </message>
    <message>
        <source>The scheduled recording task, %1, was not started because another recording or tool was running.</source>
        <translation>A tarefa de gravação agendada, %1, não foi iniciada porque outra gravação ou ferramenta estava em execução.</translation>
    </message>
    <message>
        <source>Detected a scheduled recording task in the next 24 hours. It only works when the program is running. Are you sure you to exit the program?</source>
        <translation>Há uma tarefa de gravação agendada nas próximas 24 horas. Ela só funciona enquanto o programa está em execução. Tem certeza de que deseja sair do programa?</translation>
    </message>
    <message>
        <source>Exit Program</source>
        <translation>Sair do programa</translation>
    </message>
    <message>
        <source>NO</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>The list of scheduled recordings could not be read completely. The tasks that could be read are shown; the file as it was is kept as %1.</source>
        <translation>Não foi possível ler por completo a lista de gravações agendadas. São mostradas as tarefas que puderam ser lidas; o ficheiro como estava é guardado como %1.</translation>
    </message>
    <message>
        <source>Task %1</source>
        <translation>Tarefa %1</translation>
    </message>
</context>
</TS>
