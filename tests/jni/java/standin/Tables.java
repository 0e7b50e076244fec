package standin;

import java.io.FileInputStream;
import java.io.IOException;
import java.io.UncheckedIOException;
import java.nio.charset.StandardCharsets;
import java.util.ArrayList;
import java.util.List;
import java.util.StringJoiner;
import java.util.zip.InflaterInputStream;

/** What a host does for parseCSVToJSON. */
class Tables {
    static String toJson(String path, boolean encoded) {
        List<List<String>> rows = parse(read(path, encoded));
        var table = new StringJoiner(",", "{" + quote(path) + ":[", "]}");
        for (List<String> row : rows.subList(1, rows.size())) {
            var fields = new StringJoiner(",", "{", "}");
            for (int i = 0; i < row.size(); ++i)
                fields.add(quote(rows.get(0).get(i)) + ":" + quote(row.get(i)));
            table.add(fields.toString());
        }
        return table.toString();
    }

    private static String read(String path, boolean encoded) {
        try (var file = new FileInputStream(path)) {
            return new String((encoded ? new InflaterInputStream(file) : file).readAllBytes(), StandardCharsets.UTF_8);
        } catch (IOException error) {
            throw new UncheckedIOException(error);
        }
    }

    private static List<List<String>> parse(String csv) {
        var rows = new ArrayList<List<String>>();
        var row = new ArrayList<String>();
        var field = new StringBuilder();
        boolean quoted = false;
        for (int i = 0; i < csv.length(); ++i) {
            char next = csv.charAt(i);
            if (quoted && csv.startsWith("\"\"", i)) {
                field.append(csv.charAt(++i));
            } else if (next == '"') {
                quoted = !quoted;
            } else if (quoted || (next != ',' && next != '\n')) {
                field.append(next);
            } else {
                row.add(field.toString());
                field.setLength(0);
                if (next == '\n') {
                    rows.add(row);
                    row = new ArrayList<>();
                }
            }
        }
        return rows;
    }

    private static String quote(String text) {
        return '"' + text.replace("\\", "\\\\").replace("\"", "\\\"").replace("\n", "\\n") + '"';
    }
}
